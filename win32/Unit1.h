#pragma once
// The program's one window: its controls, its handlers, and the operations
// the calculations use on it.
#include <windows.h>

#include <memory>

#include "calc/window.h"
#include "rtl/random.h"
#include "win32/accessibility.h"
#include "win32/controls.h"
#include "win32/dialogs.h"
#include "win32/form_window.h"

class TForm1 final : public calc::Window {
public:
    // Without arguments the window uses the real boxes and seeds the random
    // generator from the clock; tests pass their own.
    explicit TForm1(std::unique_ptr<win32::Dialogs> dialogs = nullptr,
                    std::unique_ptr<rtl::RandomSource> random = nullptr);
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;
    ~TForm1() override;

    // Shows the window at its designed place with the focus in EATK.
    void show(int showCommand = SW_SHOWNORMAL);
    HWND handle() const { return window_; }
    // The control of that name in the layout table.
    HWND control(std::string_view name) const { return controls_.find(name); }

    // calc::Window
    std::string text(calc::Field field) const override;
    void setText(calc::Field field, std::string_view text) override;
    bool elementResistanceTicked() const override;
    void focus(calc::Field field) override;
    void showNotice(std::string_view text) override;
    rtl::Separator decimalSeparator() const override { return separator_; }

    // The handlers named in the window's layout.
    void FormCreate();
    void Button1Click();
    void Button2Click();
    void Button3Click();

private:
    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT dispatch(UINT message, WPARAM wParam, LPARAM lParam);

    void onCreate();
    void onCommand(WPARAM wParam);
    LRESULT onColour(HDC dc, HWND child);
    void onDpiChanged(WPARAM wParam, LPARAM lParam);
    void onDestroy();
    void showAccelerators();
    void fitClientArea();
    void readDecimalSeparator();
    void runReportingFailures(void (TForm1::*handler)());

    HWND field(calc::Field field) const;

    std::unique_ptr<win32::Dialogs> dialogs_;
    std::unique_ptr<rtl::RandomSource> random_;
    win32::ScreenReaderNames screenReaderNames_;
    win32::Controls controls_;
    HWND window_ = nullptr;
    win32::FocusMemory focus_;  // the focus goes back where it was when the window is activated again
    bool destroying_ = false;  // by the destructor, not by the user: the program goes on
    rtl::Separator separator_ = U'.';
};

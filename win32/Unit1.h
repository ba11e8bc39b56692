#pragma once
// The program's main window: its controls, its handlers, and the operations
// the calculations use on it.
#include <windows.h>

#include <memory>

#include "calc/window.h"
#include "rtl/random.h"
#include "win32/dialogs.h"
#include "win32/form_window.h"

class TForm1 final : public win32::FormWindow, public calc::Window {
public:
    // Without arguments the window uses the real boxes and seeds the random
    // generator from the clock; tests pass their own.
    explicit TForm1(std::unique_ptr<win32::Dialogs> dialogs = nullptr,
                    std::unique_ptr<rtl::RandomSource> random = nullptr);

    // calc::Window
    std::string text(calc::Field field) const override;
    void setText(calc::Field field, std::string_view text) override;
    bool elementResistanceTicked() const override;
    void focus(calc::Field field) override;
    void showNotice(std::string_view text) override;
    rtl::Separator decimalSeparator() const override { return separator(); }

    // The handlers named in the window's layout.
    void FormCreate() override;
    void Button1Click();
    void Button2Click();
    void Button3Click();

private:
    void clicked(std::string_view button) override;
    HWND field(calc::Field field) const;

    std::unique_ptr<rtl::RandomSource> random_;
};

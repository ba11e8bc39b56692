#pragma once
// The series window "Werteverlauf": the main window's inputs, the field to
// vary with its range and step, the table of the rows and their chart; the
// table goes to the clipboard and into a CSV file.
#include <windows.h>

#include <commctrl.h>

#include <memory>
#include <string>

#include "calc/series.h"
#include "win32/accessibility.h"
#include "win32/chart_box.h"
#include "win32/controls.h"
#include "win32/dialogs.h"
#include "win32/form_window.h"
#include "win32/series_list.h"

class TForm2 final {
public:
    // Without an argument the window uses the real boxes and save dialog;
    // tests pass their own.
    explicit TForm2(std::unique_ptr<win32::Dialogs> dialogs = nullptr);
    TForm2(const TForm2&) = delete;
    TForm2& operator=(const TForm2&) = delete;
    ~TForm2();

    // Shows the window where the system places it, with the focus in EATK.
    void show(int showCommand = SW_SHOWNORMAL);
    HWND handle() const { return window_; }
    // The control of that name in the window's table.
    HWND control(std::string_view name) const { return controls_.find(name); }
    // The series the table and the chart show.
    const calc::Series& series() const { return series_; }
    const form::chart::Chart& chart() const { return chart_.chart(); }

    // The handlers the buttons run (form::series::clicks).
    void BBerechnenClick();
    void BKopierenClick();
    void BSpeichernClick();

private:
    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT dispatch(UINT message, WPARAM wParam, LPARAM lParam);

    void FormCreate();
    void FormResize();

    void onCreate();
    void onCommand(WPARAM wParam);
    LRESULT onNotify(const NMHDR& notice);
    LRESULT onColour(HDC dc, HWND child);
    void onMinimumSize(MINMAXINFO& limits);
    void onDpiChanged(WPARAM wParam, LPARAM lParam);
    void onDestroy();
    void readDecimalSeparator();
    void runReportingFailures(void (TForm2::*handler)());

    calc::SeriesInputs inputs() const;
    std::string text(std::string_view name) const;
    void showSeries(calc::Series series);

    std::unique_ptr<win32::Dialogs> dialogs_;
    win32::ScreenReaderNames screenReaderNames_;
    win32::Controls controls_;
    win32::SeriesList list_;
    win32::ChartBox chart_;
    win32::FocusMemory focus_;
    calc::Series series_;
    HWND window_ = nullptr;
    bool destroying_ = false;  // by the destructor, not by the user: the program goes on
    rtl::Separator separator_ = U'.';
    rtl::Separator seriesSeparator_ = U'.';  // the one series_ was computed with
};

#pragma once
// The series window "Werteverlauf": the main window's inputs, the field to
// vary with its range and step, the table of the rows and their chart; the
// table goes to the clipboard and into a CSV file.
#include <windows.h>

#include <commctrl.h>

#include <memory>
#include <string>

#include "calc/series.h"
#include "win32/chart_box.h"
#include "win32/dialogs.h"
#include "win32/form_window.h"
#include "win32/series_list.h"

class TForm2 final : public win32::FormWindow {
public:
    // Without an argument the window uses the real boxes and save dialog;
    // tests pass their own.
    explicit TForm2(std::unique_ptr<win32::Dialogs> dialogs = nullptr);
    ~TForm2() override;

    // The series the table and the chart show.
    const calc::Series& series() const { return series_; }
    const form::chart::Chart& chart() const { return chart_.chart(); }

    // The handlers the buttons run (form::series::clicks).
    void BBerechnenClick();
    void BKopierenClick();
    void BSpeichernClick();

private:
    void attachControls() override;
    void FormCreate() override;
    void FormResize() override;
    std::optional<LRESULT> ownMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void clicked(std::string_view button) override;

    LRESULT onNotify(const NMHDR& notice);
    calc::SeriesInputs inputs() const;
    std::string text(std::string_view name) const;
    void showSeries(calc::Series series);

    win32::SeriesList list_;
    win32::ChartBox chart_;
    calc::Series series_;
    rtl::Separator seriesSeparator_ = U'.';  // the one series_ was computed with
};

#pragma once
// The series window "Werteverlauf" on Win32: its controls from the
// description, the table and the chart placed below them, and the toolkit's
// side of the behaviour (calc/series_handlers.h): fields, drop-down, boxes,
// greyed buttons, clipboard and file.
#include <windows.h>

#include <commctrl.h>

#include <memory>
#include <string>

#include "calc/series_handlers.h"
#include "calc/series_window.h"
#include "win32/chart_box.h"
#include "win32/dialogs.h"
#include "win32/form_window.h"
#include "win32/series_list.h"

class TForm2 final : public win32::FormWindow, public calc::SeriesWindow {
public:
    // Without an argument the window uses the real boxes and save dialog;
    // tests pass their own.
    explicit TForm2(std::unique_ptr<win32::Dialogs> dialogs = nullptr);
    ~TForm2() override;

    // The series the table and the chart show.
    const calc::Series& series() const { return handlers_.series(); }
    const form::chart::Chart& chart() const { return chart_.chart(); }

    // calc::SeriesWindow
    std::string text(std::string_view field) const override { return fieldText(field); }
    std::size_t chosenIndex() const override;
    void choose(std::size_t index) override { chooseIn("DDFeld", index); }
    bool elementResistanceTicked() const override { return ticked("CBElementresistenz"); }
    rtl::Separator decimalSeparator() const override { return separator(); }
    void showNotice(std::string_view text) override { notice(text); }
    void showError(std::string_view boxText) override { errorBox(boxText); }
    void showSeries(const calc::Series& series) override;
    void enable(std::string_view button, bool enabled) override { enableButton(button, enabled); }
    bool copyToClipboard(std::string_view text) override { return putOnClipboard(text); }
    calc::SaveResult save(std::string_view bytes) override;

private:
    void attachControls() override;
    void FormCreate() override;
    void FormResize() override;
    std::optional<LRESULT> ownMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void clicked(std::string_view button) override { handlers_.press(button); }
    void choiceChanged(std::string_view /*dropDown*/) override { handlers_.choiceChanged(); }
    void enterInField() override { handlers_.enterInField(); }
    void copyKeyIn(std::string_view /*control*/) override { handlers_.copyInTable(); }

    LRESULT onNotify(const NMHDR& notice);

    win32::SeriesList list_;
    win32::ChartBox chart_;
    calc::SeriesHandlers handlers_{*this};
};

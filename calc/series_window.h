#pragma once
// What the series window's handlers see of the window ("Werteverlauf"): its
// fields by control name, the drop-down, the check box, the table and chart,
// its buttons, the clipboard and the file to save. A toolkit implements it;
// the handlers (calc/series_handlers.h) are written once against it. Texts
// are UTF-8.
#include <cstddef>
#include <string>
#include <string_view>

#include "calc/series.h"
#include "rtl/decimal_separator.h"

namespace calc {

// How asking for a file and writing it ended.
struct SaveResult {
    enum Outcome { cancelled, saved, failed };
    Outcome outcome = cancelled;
    std::string path;  // the chosen file's path as the user sees it; empty when cancelled
};

class SeriesWindow {
public:
    virtual ~SeriesWindow() = default;

    // The text of the edit field of that control name: one of the nine
    // inputs ("EATK" ...) or "EVon", "EBis", "ESchritt".
    virtual std::string text(std::string_view field) const = 0;
    // The drop-down's chosen entry, an index into form::series::choices.
    virtual std::size_t chosenIndex() const = 0;
    // Chooses that entry of the drop-down (at the start); the handlers
    // show what it means themselves, so the choice's handler need not run.
    virtual void choose(std::size_t index) = 0;
    virtual bool elementResistanceTicked() const = 0;  // CBElementresistenz
    // The decimal separator currently in force.
    virtual rtl::Separator decimalSeparator() const = 0;

    // A modal notice; returns when the user has closed it.
    virtual void showNotice(std::string_view text) = 0;
    // The error box with that finished text (nothing to add); returns when
    // the user has closed it.
    virtual void showError(std::string_view boxText) = 0;
    // Shows the series in the table (header seriesHeader(series.varied),
    // one line of seriesCells per row) and the chart
    // (seriesChartInput(series, fontPixels)); the rows may be none.
    virtual void showSeries(const Series& series) = 0;
    // Enables or greys the button of that control name ("BKopieren" ...).
    virtual void enable(std::string_view button, bool enabled) = 0;

    // Puts the text on the clipboard; false when the clipboard refused it.
    virtual bool copyToClipboard(std::string_view text) = 0;
    // Asks the user for a file (the dialog of form/series_file.h) and writes
    // the bytes to it whole; an existing file of that name keeps what it held
    // when that fails.
    virtual SaveResult save(std::string_view bytes) = 0;
};

}  // namespace calc

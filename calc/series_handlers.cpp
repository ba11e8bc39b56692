/*
 * Connects the window's events to the series calculation. Button clicks, Enter and Ctrl+C all go
 * through press, which checks that the button may act and turns a handler's failure into the error
 * box. The computed series is kept in series_, which the window shows and which copying and saving
 * write out, so later edits in the fields do not affect them until the next successful
 * computation.
 */
#include "calc/series_handlers.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "calc/series_table.h"
#include "form/buttons.h"
#include "form/series_file.h"
#include "form/series_window.h"
#include "rtl/failure.h"

namespace calc {
namespace {

namespace description = form::series;

Field inputNamed(std::string_view name) {
    for (Field field : inputFields) {
        if (fieldName(field) == name) return field;
    }
    // Reached when a choice in the description names a field outside inputFields.
    throw std::invalid_argument("not an input field");
}

}  // namespace

Field variedField(std::size_t index) {
    if (index >= description::choices.size()) index = description::startingChoice;
    return inputNamed(description::choices[index].field);
}

SeriesHandlers::SeriesHandlers(SeriesWindow& window) : window_(window) {}

void SeriesHandlers::start() {
    window_.choose(description::startingChoice);
    // Lets the header follow the drop-down again when start is called after a computed series.
    computed_ = false;
    Series empty;
    empty.varied = variedField(description::startingChoice);
    empty.separator = window_.decimalSeparator();
    show(std::move(empty));
}

void SeriesHandlers::press(std::string_view button) {
    const auto handler = form::handlerFor(description::clicks<SeriesHandlers>, button);
    // Greying alone is not enough: Ctrl+C in an empty table arrives here without a click on the
    // button.
    if (!handler || !enabled(button)) return;
    if (const auto boxText = form::failureBoxText([&] { (this->*handler)(); })) window_.showError(*boxText);
}

void SeriesHandlers::enterInField() { press(form::enterButton(form::seriesWindow)->name); }

void SeriesHandlers::copyInTable() {
    press(form::copyButton(form::seriesWindow, form::control(form::seriesWindow, "SGVerlauf"))->name);
}

void SeriesHandlers::choiceChanged() {
    // Once rows are shown, the header has to keep naming the field they were computed for.
    if (computed_) return;
    Series empty;
    empty.varied = variedField(window_.chosenIndex());
    empty.separator = window_.decimalSeparator();
    show(std::move(empty));
}

// A notice or a failure leaves the table, the chart and the buttons as they
// were.
void SeriesHandlers::BBerechnenClick() {
    Series computed = computeSeries(inputs());
    if (computed.notice) {
        window_.showNotice(*computed.notice);
        return;
    }
    // Without a notice there is at least one row, since von itself is at most bis; so computed_
    // and the enabled row buttons agree.
    computed_ = true;
    show(std::move(computed));
}

void SeriesHandlers::BKopierenClick() {
    if (!window_.copyToClipboard(seriesTabText(series_))) throw rtl::Failure(clipboardFailure);
}

// The failure's text ends with its own question mark and is shown as it is.
void SeriesHandlers::BSpeichernClick() {
    const SaveResult result = window_.save(seriesCsv(series_, ByteOrderMark::with));
    if (result.outcome == SaveResult::failed) window_.showError(description::saveFailure(result.path));
}

SeriesInputs SeriesHandlers::inputs() const {
    // The starting texts serve only as a base: the loop overwrites each of them with the window's.
    SeriesInputs in = startingInputs(window_.decimalSeparator());
    for (Field field : inputFields) in.text(field) = window_.text(fieldName(field));
    in.elementResistanceTicked = window_.elementResistanceTicked();
    in.varied = variedField(window_.chosenIndex());
    in.from = window_.text("EVon");
    in.to = window_.text("EBis");
    in.step = window_.text("ESchritt");
    return in;
}

void SeriesHandlers::show(Series series) {
    series_ = std::move(series);
    // Passes the member, as the parameter has been moved from; the buttons below are set from the
    // same series.
    window_.showSeries(series_);
    for (std::string_view button : rowButtons) window_.enable(button, !series_.rows.empty());
}

bool SeriesHandlers::enabled(std::string_view button) const {
    const bool needsRows = std::find(std::begin(rowButtons), std::end(rowButtons), button) != std::end(rowButtons);
    // A name outside rowButtons counts as enabled, even an unknown one; press has already dropped
    // those for having no handler.
    return !needsRows || !series_.rows.empty();
}

}  // namespace calc

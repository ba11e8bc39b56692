/*
 * Runs the grid window's buttons and events against an abstract window. A press looks up its
 * handler by control name; computing gathers the window's texts and choices into one set of
 * inputs, and the finished grid is stored, drawn with its colours and used to switch the buttons.
 * Copying, saving and recolouring work from that stored grid and not from the fields, so edits
 * made after a computation do not reach them.
 */
#include "calc/grid_handlers.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "calc/grid_colours.h"
#include "form/buttons.h"
#include "form/grid_window.h"
#include "rtl/failure.h"

namespace calc {
namespace {

namespace description = form::grid;

Field fieldNamed(std::string_view name) {
    for (Field field : inputFields) {
        if (fieldName(field) == name) return field;
    }
    for (Field field : seriesColumns) {
        if (fieldName(field) == name) return field;
    }
    throw std::invalid_argument("not a field of the grid");
}

const description::DropDownChoices& dropDownNamed(std::string_view name) {
    for (const auto& dropDown : description::dropDowns) {
        if (name == dropDown.control) return dropDown;
    }
    throw std::invalid_argument("not a drop-down of the grid");
}

// Each axis's range by its fields' control names.
struct RangeFields {
    GridAxis axis;
    const char *from, *to, *step;
};
constexpr RangeFields rangeFields[] = {
    {GridAxis::rows, "EZeilenVon", "EZeilenBis", "EZeilenSchritt"},
    {GridAxis::columns, "ESpaltenVon", "ESpaltenBis", "ESpaltenSchritt"},
};

}  // namespace

Field chosenField(std::string_view dropDown, std::size_t index) {
    const auto& described = dropDownNamed(dropDown);
    // A window may report an index past the list when nothing is chosen; the fallback must come
    // before the lookup below.
    if (index >= described.choices.size()) index = described.starting;
    return fieldNamed(described.choices[index].field);
}

GridHandlers::GridHandlers(GridWindow& window) : window_(window) {}

void GridHandlers::start() {
    for (const auto& dropDown : description::dropDowns) window_.choose(dropDown.control, dropDown.starting);
    // Cleared before show, which greys or enables the grid buttons from this flag.
    computed_ = false;
    show(emptyGrid());
}

void GridHandlers::press(std::string_view button) {
    const auto handler = form::handlerFor(description::clicks<GridHandlers>, button);
    // Ctrl+C arrives here through copyInTable without a real click, so the greyed state is tested
    // again; before the first grid it does nothing.
    if (!handler || !enabled(button)) return;
    if (const auto boxText = form::failureBoxText([&] { (this->*handler)(); })) window_.showError(*boxText);
}

void GridHandlers::enterInField() { press(form::enterButton(form::gridWindow)->name); }

void GridHandlers::copyInTable() {
    press(form::copyButton(form::gridWindow, form::control(form::gridWindow, "SGKreuz"))->name);
}

void GridHandlers::choiceChanged() {
    // Once a grid is computed it keeps the fields it was computed for, so a new choice must not
    // relabel its cells.
    if (!computed_) show(emptyGrid());
}

void GridHandlers::coloursChanged() { window_.showGrid(grid_, gridColours(grid_, colourMode())); }

// A notice or a failure leaves the grid and the buttons as they were.
void GridHandlers::BBerechnenClick() {
    // Computed into a local, so that an exception or a notice leaves grid_ and computed_
    // untouched.
    Grid computed = computeGrid(inputs());
    if (computed.notice) {
        window_.showNotice(*computed.notice);
        return;
    }
    // Set before show, which reads it to enable copying and saving.
    computed_ = true;
    show(std::move(computed));
}

void GridHandlers::BKopierenClick() {
    if (!window_.copyToClipboard(gridTabText(grid_))) throw rtl::Failure(clipboardFailure);
}

// The failure's text ends with its own question mark and is shown as it is.
void GridHandlers::BSpeichernClick() {
    const SaveResult result = window_.save(gridCsv(grid_, ByteOrderMark::with));
    if (result.outcome == SaveResult::failed) window_.showError(description::saveFailure(result.path));
}

GridInputs GridHandlers::inputs() const {
    // The starting inputs bring the separator; the texts, choices and ranges are then overwritten
    // from the window.
    GridInputs in = startingGridInputs(window_.decimalSeparator());
    for (Field field : inputFields) in.matchup.text(field) = window_.text(fieldName(field));
    in.matchup.elementResistanceTicked = window_.elementResistanceTicked();
    in.rowField = chosenField("DDZeilen", window_.chosenIndex("DDZeilen"));
    in.columnField = chosenField("DDSpalten", window_.chosenIndex("DDSpalten"));
    in.result = chosenField("DDErgebnis", window_.chosenIndex("DDErgebnis"));
    for (const RangeFields& fields : rangeFields) {
        in.range(fields.axis) = {window_.text(fields.from), window_.text(fields.to), window_.text(fields.step)};
    }
    return in;
}

// No rows and no columns, named by the fields chosen now.
Grid GridHandlers::emptyGrid() const {
    Grid empty;
    empty.rowField = chosenField("DDZeilen", window_.chosenIndex("DDZeilen"));
    empty.columnField = chosenField("DDSpalten", window_.chosenIndex("DDSpalten"));
    empty.result = chosenField("DDErgebnis", window_.chosenIndex("DDErgebnis"));
    empty.separator = window_.decimalSeparator();
    return empty;
}

form::heat::Mode GridHandlers::colourMode() const {
    return window_.forcedColours() ? form::heat::Mode::forced : form::heat::Mode::colours;
}

void GridHandlers::show(Grid grid) {
    grid_ = std::move(grid);
    // Uses the member, since the parameter has just been moved from; the colours are worked out
    // from the same stored grid as the texts.
    window_.showGrid(grid_, gridColours(grid_, colourMode()));
    for (std::string_view button : gridButtons) window_.enable(button, computed_);
}

bool GridHandlers::enabled(std::string_view button) const {
    const bool needsGrid = std::find(std::begin(gridButtons), std::end(gridButtons), button) != std::end(gridButtons);
    // A button outside gridButtons passes whatever the state.
    return !needsGrid || computed_;
}

}  // namespace calc

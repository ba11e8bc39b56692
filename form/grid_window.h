#pragma once
// The Kreuztabelle's description as the toolkits build it: its properties,
// its controls with their positions, captions and tab order, the choices of
// its three drop-downs, where the grid and its legend go for a client size,
// and its save dialog. The nine input fields, their labels and the check box
// are the main window's (form/layout.h), placed as in the series window.
//
// Kind prefixes as in the series window; "SG" for the grid.
#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "form/buttons.h"
#include "form/layout.h"
#include "form/placement.h"
#include "form/series_file.h"
#include "form/series_window.h"
#include "form/window.h"

namespace form::grid::detail {

using series::detail::column;
using series::detail::fieldRow;
using series::detail::labelRow;

// Each axis's range beside its drop-down, as the series window places its own.
constexpr int fromColumn = 137;
constexpr int toColumn = 226;
constexpr int stepColumn = 315;
constexpr int rangeWidth = 81;
// Right of the ranges: the result above the buttons.
constexpr int resultColumn = 404;
constexpr int button(int index) { return resultColumn + 83 * index; }

}  // namespace form::grid::detail

namespace form {

// Row 1 the attacker's values, row 2 the defender's and the check box, row 3
// the rows' field and range and the result, row 4 the columns' field and
// range and the buttons; the grid and its legend below.
inline constexpr std::array<Control, 41> gridControls = [] {
    using namespace grid::detail;
    return std::array<Control, 41>{{
        placedAt(mainWindow, "LATK", column(0), labelRow(0)),
        placedAt(mainWindow, "EATK", column(0), fieldRow(0), 0),
        placedAt(mainWindow, "Label1", column(1), labelRow(0)),
        placedAt(mainWindow, "EWaffe", column(1), fieldRow(0), 1),
        placedAt(mainWindow, "Label3", column(2), labelRow(0)),
        placedAt(mainWindow, "EElement", column(2), fieldRow(0), 2),
        placedAt(mainWindow, "Label11", column(3), labelRow(0)),
        placedAt(mainWindow, "EDex", column(3), fieldRow(0), 3),
        placedAt(mainWindow, "Label13", column(4), labelRow(0)),
        placedAt(mainWindow, "EHitrate", column(4), fieldRow(0), 4),

        placedAt(mainWindow, "LDEF", column(0), labelRow(1)),
        placedAt(mainWindow, "EDEF", column(0), fieldRow(1), 5),
        placedAt(mainWindow, "LHP", column(1), labelRow(1)),
        placedAt(mainWindow, "EHP", column(1), fieldRow(1), 6),
        placedAt(mainWindow, "Label12", column(2), labelRow(1)),
        placedAt(mainWindow, "EAgi", column(2), fieldRow(1), 7),
        placedAt(mainWindow, "Label14", column(3), labelRow(1)),
        placedAt(mainWindow, "EEVA", column(3), fieldRow(1), 8),
        placedAt(mainWindow, "CBElementresistenz", column(4), fieldRow(1) + 2, 9),

        {"LZeilen", Label, column(0), labelRow(2), 36, 13, "Zeilen"},
        {"DDZeilen", DropDown, column(0), fieldRow(2), 121, 21, "", false, 10},
        {"LZeilenVon", Label, fromColumn, labelRow(2), 19, 13, "Von"},
        {"EZeilenVon", Edit, fromColumn, fieldRow(2), rangeWidth, 21, "0", false, 11},
        {"LZeilenBis", Label, toColumn, labelRow(2), 15, 13, "Bis"},
        {"EZeilenBis", Edit, toColumn, fieldRow(2), rangeWidth, 21, "100", false, 12},
        {"LZeilenSchritt", Label, stepColumn, labelRow(2), 59, 13, "Schrittweite"},
        {"EZeilenSchritt", Edit, stepColumn, fieldRow(2), rangeWidth, 21, "10", false, 13},
        {"LErgebnis", Label, resultColumn, labelRow(2), 45, 13, "Ergebnis"},
        {"DDErgebnis", DropDown, resultColumn, fieldRow(2), 241, 21, "", false, 14},

        {"LSpalten", Label, column(0), labelRow(3), 40, 13, "Spalten"},
        {"DDSpalten", DropDown, column(0), fieldRow(3), 121, 21, "", false, 15},
        {"LSpaltenVon", Label, fromColumn, labelRow(3), 19, 13, "Von"},
        {"ESpaltenVon", Edit, fromColumn, fieldRow(3), rangeWidth, 21, "0", false, 16},
        {"LSpaltenBis", Label, toColumn, labelRow(3), 15, 13, "Bis"},
        {"ESpaltenBis", Edit, toColumn, fieldRow(3), rangeWidth, 21, "100", false, 17},
        {"LSpaltenSchritt", Label, stepColumn, labelRow(3), 59, 13, "Schrittweite"},
        {"ESpaltenSchritt", Edit, stepColumn, fieldRow(3), rangeWidth, 21, "10", false, 18},
        {"BBerechnen", Button, button(0), fieldRow(3) - 2, 75, 25, "&Berechnen", false, 19},
        {"BKopieren", Button, button(1), fieldRow(3) - 2, 75, 25, "&Kopieren", false, 20},
        {"BSpeichern", Button, button(2), fieldRow(3) - 2, 75, 25, "&Speichern …", false, 21},

        {"SGKreuz", Table, 0, 0, 0, 0, "Kreuztabelle", false, 22},
    }};
}();

namespace grid {

inline constexpr int margin = 8;
inline constexpr int tableMinimumHeight = 160;
// The legend's strip under the grid (no control of its own: the front-end
// paints form::heat::Legend there): the bar with its ticks and the special
// colours' swatches with their names.
inline constexpr int legendHeight = 56;

constexpr int stripRight() {
    int right = 0;
    for (const Control& c : gridControls) right = std::max(right, c.left + c.width);
    return right;
}
constexpr int stripBottom() {
    int bottom = 0;
    for (const Control& c : gridControls) bottom = std::max(bottom, c.top + c.height);
    return bottom;
}

}  // namespace grid

// Opens where the platform places it and can grow from its minimum size; the
// grid takes the room below the strip of fixed controls, above its legend.
// Enter in a field (the drop-downs among them) presses "Berechnen", Ctrl+C
// in the grid "Kopieren".
inline constexpr Window gridWindow = {
    {"Form4", "TForm4", "Kreuztabelle", std::nullopt, 900, 640, true, grid::stripRight() + grid::margin,
     grid::stripBottom() + 3 * grid::margin + grid::tableMinimumHeight + grid::legendHeight,
     mainWindow.properties.background, mainWindow.properties.fontFamily, mainWindow.properties.fontPixels,
     mainWindow.properties.designDpi},
    gridControls,
    {},
    {},
    "BBerechnen",
    CopyKey{"SGKreuz", "BKopieren"},
};

}  // namespace form

namespace form::grid {

// The Kreuztabelle's buttons and the handlers their clicks run: those of
// calc::GridHandlers, which every toolkit's window runs.
template <typename Form>
inline constexpr std::array<ClickHandler<Form>, 3> clicks = {{
    {"BBerechnen", &Form::BBerechnenClick},
    {"BKopieren", &Form::BKopierenClick},
    {"BSpeichern", &Form::BSpeichernClick},
}};

// The drop-downs of the two fields offer the series window's choices (the
// nine input fields in tab order, by their labels' captions); the rows start
// at ATK, the columns at DEF.
using series::Choice;
inline constexpr const std::array<Choice, 9>& fieldChoices = series::choices;

constexpr std::size_t fieldChoice(std::string_view field) {
    for (std::size_t i = 0; i < fieldChoices.size(); ++i) {
        if (field == fieldChoices[i].field) return i;
    }
    noSuchControl(field);
}
inline constexpr std::size_t startingRowChoice = fieldChoice("EATK");
inline constexpr std::size_t startingColumnChoice = fieldChoice("EDEF");

// The result drop-down's choices: the result fields a cell can show, in the
// main window's order, by the captions the series' table gives them; it
// starts at Schläge.
inline constexpr std::array<Choice, 7> resultChoices = {{
    {"ESchlaege", "Schläge"},
    {"ESchaden", "Reiner Schaden"},
    {"EKritisch", "Kritischer Schaden"},
    {"ESchadenEle", "Schaden mit Elementresistenz"},
    {"EHSchaden", "Höchstmöglicher Schaden"},
    {"ENSchaden", "Geringstmöglicher Schaden"},
    {"ETrefferwahrscheinlichkeit", "absolute Trefferwahrscheinlichkeit"},
}};
inline constexpr std::size_t startingResultChoice = 0;

// The drop-downs by control name, with their choices and starting choice.
struct DropDownChoices {
    const char* control;
    std::span<const Choice> choices;
    std::size_t starting;
};
inline constexpr std::array<DropDownChoices, 3> dropDowns = {{
    {"DDZeilen", fieldChoices, startingRowChoice},
    {"DDSpalten", fieldChoices, startingColumnChoice},
    {"DDErgebnis", resultChoices, startingResultChoice},
}};

struct Regions {
    Rect table, legend;
};

// Where the grid and its legend go in a client area of that size (design
// pixels): below the strip, across the width, the legend at the bottom. A
// size below the window's minimum counts as the minimum.
constexpr Regions regions(int clientWidth, int clientHeight) {
    const int width = std::max(clientWidth, gridWindow.properties.minimumWidth) - 2 * margin;
    const int top = stripBottom() + margin;
    const int bottom = std::max(clientHeight, gridWindow.properties.minimumHeight) - margin;
    const int legendTop = bottom - legendHeight;
    return {{margin, top, width, legendTop - margin - top}, {margin, legendTop, width, legendHeight}};
}

static_assert(regions(0, 0).table.height == tableMinimumHeight);
static_assert(tabStops(gridWindow).size() == 23);

// The save dialog, and its failure's box (the series window's text).
inline constexpr const char* saveTitle = "Kreuztabelle speichern";
inline constexpr const char* suggestedFileName = "Kreuztabelle.csv";
inline constexpr const series::FileType (&saveFileTypes)[2] = series::fileTypes;
using series::saveFailure;

}  // namespace form::grid

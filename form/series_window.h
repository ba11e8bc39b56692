#pragma once
// The series window "Werteverlauf"'s description as the toolkits build it:
// its properties, its controls with their positions, captions and tab order,
// the choices of the field to vary, and where the table and the chart go for
// a client size. The nine input fields, their labels and the check box are the
// main window's (form/layout.h): names, captions, starting texts and sizes
// come from there.
//
// Kind prefixes in control names, beside the main window's "E" (edit field),
// "L" (label) and "CB" (check box): "DD" for the drop-down list, "SG" for the
// table (a grid of strings) and "PB" for the chart (a box the front-end paints
// in). Its buttons are named for what they do: "B" and the action.
#include <algorithm>
#include <array>
#include <string_view>

#include "form/buttons.h"
#include "form/layout.h"
#include "form/placement.h"
#include "form/window.h"

namespace form::series {

namespace detail {

// The top strip is a grid: five columns, three rows of a label above its field.
constexpr int column(int index) { return 8 + 129 * index; }
constexpr int labelRow(int index) { return 8 + 48 * index; }
constexpr int fieldRow(int index) { return labelRow(index) + 16; }

}  // namespace detail
}  // namespace form::series

namespace form {

// Row 1 the attacker's values, row 2 the defender's and the check box, row 3
// the series: the field to vary, its range and step, and the buttons.
inline constexpr std::array<Control, 32> seriesControls = [] {
    using namespace series::detail;
    return std::array<Control, 32>{{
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

        {"LFeld", Label, column(0), labelRow(2), 68, 13, "Variiertes Feld"},
        {"DDFeld", DropDown, column(0), fieldRow(2), 121, 21, "", false, 10},
        {"LVon", Label, 137, labelRow(2), 19, 13, "Von"},
        {"EVon", Edit, 137, fieldRow(2), 81, 21, "0", false, 11},
        {"LBis", Label, 226, labelRow(2), 15, 13, "Bis"},
        {"EBis", Edit, 226, fieldRow(2), 81, 21, "100", false, 12},
        {"LSchritt", Label, 315, labelRow(2), 59, 13, "Schrittweite"},
        {"ESchritt", Edit, 315, fieldRow(2), 81, 21, "10", false, 13},
        {"BBerechnen", Button, 404, fieldRow(2) - 2, 75, 25, "&Berechnen", false, 14},
        {"BKopieren", Button, 487, fieldRow(2) - 2, 75, 25, "&Kopieren", false, 15},
        {"BSpeichern", Button, 570, fieldRow(2) - 2, 75, 25, "&Speichern …", false, 16},

        {"SGVerlauf", Table, 0, 0, 0, 0, "Tabelle des Werteverlaufs", false, 17},
        {"PBVerlauf", Chart, 0, 0, 0, 0, "Diagramm des Werteverlaufs"},
    }};
}();

// Opens where the platform places it and can grow from its minimum size,
// which the strip of fixed controls, the table and the chart need (`regions`).
// Enter in a field presses "Berechnen", Ctrl+C in the table "Kopieren".
inline constexpr Window seriesWindow = {
    {"Form2", "TForm2", "Werteverlauf", std::nullopt, 800, 620, true, 653, 507, mainWindow.properties.background,
     mainWindow.properties.fontFamily, mainWindow.properties.fontPixels, mainWindow.properties.designDpi},
    seriesControls,
    {},
    {},
    "BBerechnen",
    CopyKey{"SGVerlauf", "BKopieren"},
};

}  // namespace form

namespace form::series {

// The series window's buttons and the handlers their clicks run
// ("Berechnen", "Kopieren", "Speichern …"): those of calc::SeriesHandlers,
// which every toolkit's window runs.
template <typename Form>
inline constexpr std::array<ClickHandler<Form>, 3> clicks = {{
    {"BBerechnen", &Form::BBerechnenClick},
    {"BKopieren", &Form::BKopierenClick},
    {"BSpeichern", &Form::BSpeichernClick},
}};

// The drop-down's choices: the nine input fields in tab order (the main
// window's), each shown by its label's caption. The list starts at
// `startingChoice`.
struct Choice {
    const char* field;
    const char* caption;
};
inline constexpr std::array<Choice, 9> choices = [] {
    std::array<Choice, 9> list{};
    std::size_t next = 0;
    for (const Control* stop : form::tabStops(seriesWindow)) {
        if (stop->kind != Kind::Edit || next == list.size()) continue;
        list[next++] = {stop->name, labelAbove(seriesWindow, *stop)->caption};
    }
    return list;
}();
inline constexpr std::size_t startingChoice = 0;

// Below the strip of fixed controls, the table above the chart, each across
// the client area's width: the table takes a third of the height, the chart
// the rest, neither less than its minimum.
inline constexpr int margin = 8;
inline constexpr int tableMinimumHeight = 100;
inline constexpr int chartMinimumHeight = 240;

// The right and bottom edges of the strip of fixed controls.
constexpr int stripRight() {
    int right = 0;
    for (const Control& c : seriesControls) right = std::max(right, c.left + c.width);
    return right;
}
constexpr int stripBottom() {
    int bottom = 0;
    for (const Control& c : seriesControls) bottom = std::max(bottom, c.top + c.height);
    return bottom;
}

struct Regions {
    Rect table, chart;
};

// Where the table and the chart go in a client area of that size (design
// pixels; a front-end at another resolution scales in and out). A size
// below the window's minimum counts as the minimum.
constexpr Regions regions(int clientWidth, int clientHeight) {
    const int width = std::max(clientWidth, seriesWindow.properties.minimumWidth) - 2 * margin;
    const int top = stripBottom() + margin;
    const int room = std::max(clientHeight, seriesWindow.properties.minimumHeight) - top - 2 * margin;
    const int table = std::max(tableMinimumHeight, std::min(room / 3, room - chartMinimumHeight));
    return {{margin, top, width, table}, {margin, top + table + margin, width, room - table}};
}

static_assert(seriesWindow.properties.minimumHeight ==
              stripBottom() + 3 * margin + tableMinimumHeight + chartMinimumHeight);
static_assert(seriesWindow.properties.minimumWidth == stripRight() + margin);

}  // namespace form::series


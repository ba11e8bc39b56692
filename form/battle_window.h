#pragma once
// The Kampftabelle's description as the toolkits build it: its properties,
// its controls with their positions, captions and tab order, and where the
// table goes for a client size. The nine input fields, their labels and the
// check box are the main window's (form/layout.h), placed as in the series
// window: they give the values for the columns a table lacks.
//
// Kind prefixes as in the series window; "SG" for the table.
#include <algorithm>
#include <array>
#include <string_view>

#include "form/buttons.h"
#include "form/layout.h"
#include "form/placement.h"
#include "form/series_window.h"
#include "form/window.h"

namespace form::battle::detail {

using series::detail::column;
using series::detail::fieldRow;
using series::detail::labelRow;

// Row 3 holds the buttons only, a step apart.
constexpr int button(int index) { return 8 + 83 * index; }
constexpr int buttonRow = labelRow(2);

}  // namespace form::battle::detail

namespace form {

// Row 1 the attacker's values, row 2 the defender's and the check box, row 3
// the buttons; the table below.
inline constexpr std::array<Control, 25> battleControls = [] {
    using namespace battle::detail;
    return std::array<Control, 25>{{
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

        {"BEinfuegen", Button, button(0), buttonRow, 75, 25, "&Einfügen", false, 10},
        {"BOeffnen", Button, button(1), buttonRow, 75, 25, "Ö&ffnen …", false, 11},
        {"BBerechnen", Button, button(2), buttonRow, 75, 25, "&Berechnen", false, 12},
        {"BKopieren", Button, button(3), buttonRow, 75, 25, "&Kopieren", false, 13},
        {"BSpeichern", Button, button(4), buttonRow, 75, 25, "&Speichern …", false, 14},

        {"SGKampf", Table, 0, 0, 0, 0, "Tabelle der Kämpfe", false, 15},
    }};
}();

namespace battle {

inline constexpr int margin = 8;
inline constexpr int tableMinimumHeight = 160;

constexpr int stripRight() {
    int right = 0;
    for (const Control& c : battleControls) right = std::max(right, c.left + c.width);
    return right;
}
constexpr int stripBottom() {
    int bottom = 0;
    for (const Control& c : battleControls) bottom = std::max(bottom, c.top + c.height);
    return bottom;
}

}  // namespace battle

// Opens where the platform places it and can grow from its minimum size; the
// table takes the room below the strip of fixed controls. Enter in a field
// presses "Berechnen", Ctrl+C in the table "Kopieren", Ctrl+V "Einfügen".
inline constexpr Window battleWindow = {
    {"Form3", "TForm3", "Kampftabelle", std::nullopt, 800, 560, true, battle::stripRight() + battle::margin,
     battle::stripBottom() + 2 * battle::margin + battle::tableMinimumHeight, mainWindow.properties.background,
     mainWindow.properties.fontFamily, mainWindow.properties.fontPixels, mainWindow.properties.designDpi},
    battleControls,
    {},
    {},
    "BBerechnen",
    CopyKey{"SGKampf", "BKopieren"},
    CopyKey{"SGKampf", "BEinfuegen"},
};

}  // namespace form

namespace form::battle {

// The Kampftabelle's buttons and the handlers their clicks run: those of
// calc::BattleHandlers, which every toolkit's window runs.
template <typename Form>
inline constexpr std::array<ClickHandler<Form>, 5> clicks = {{
    {"BEinfuegen", &Form::BEinfuegenClick},
    {"BOeffnen", &Form::BOeffnenClick},
    {"BBerechnen", &Form::BBerechnenClick},
    {"BKopieren", &Form::BKopierenClick},
    {"BSpeichern", &Form::BSpeichernClick},
}};

// Where the table goes in a client area of that size (design pixels): below
// the strip, across the width, down to the margin. A size below the
// window's minimum counts as the minimum.
constexpr Rect tableRegion(int clientWidth, int clientHeight) {
    const int width = std::max(clientWidth, battleWindow.properties.minimumWidth) - 2 * margin;
    const int top = stripBottom() + margin;
    const int height = std::max(clientHeight, battleWindow.properties.minimumHeight) - top - margin;
    return {margin, top, width, height};
}

static_assert(tableRegion(0, 0).height == tableMinimumHeight);
static_assert(tabStops(battleWindow).size() == 16);

}  // namespace form::battle

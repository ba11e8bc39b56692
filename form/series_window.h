#pragma once
// The second window, "Werteverlauf", as the toolkits build it: its properties,
// its controls with their positions, captions and tab order, the choices of
// the field to vary, and where the table and the chart go for a client size.
// The nine input fields, their labels and the check box are the main window's
// (form/layout.h): names, captions, starting texts and sizes come from there.
// Positions and sizes are in pixels at the design resolution, relative to the
// client area; texts are UTF-8.
//
// Kind prefixes in control names, beside the main window's "E" (edit field),
// "L" (label) and "CB" (check box): "DD" for the drop-down list, "SG" for the
// table (a grid of strings) and "PB" for the chart (a box the front-end paints
// in). Buttons keep numbered names, as in the main window.
#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

#include "form/buttons.h"
#include "form/layout.h"
#include "form/placement.h"

namespace form::series {

struct Properties {
    const char* name;       // the window's instance name
    const char* className;
    const char* title;
    int clientWidth, clientHeight;    // as it opens; the platform places it
    int minimumWidth, minimumHeight;  // the user can make it larger, not smaller
    Rgb background;
    const char* fontFamily;
    int fontPixels;  // at the design resolution
    int designDpi;
    const char* enterButton;  // Enter in any of the window's fields presses it
};

enum class Kind {
    Label,
    Edit,
    Button,
    CheckBox,
    DropDown,  // a list to choose from, not editable: the field to vary (`choices`)
    Table,     // the rows of the series, a header row above; placed by `regions`
    Chart,     // the chart (form/chart.h); placed by `regions`
};

struct Control {
    const char* name;
    Kind kind;
    int left, top, width, height;  // labels size themselves to their captions; 0 for Table and Chart
    // A label's, button's or check box's caption ("&" before the Alt letter),
    // an edit field's starting text; for the table and the chart the name a
    // screen reader speaks; empty for the drop-down (its label names it).
    const char* caption;
    int tabOrder = noTabStop;
};

namespace detail {

constexpr Kind kindOf(form::Kind kind) {
    switch (kind) {
        case form::Kind::Label: return Kind::Label;
        case form::Kind::Edit: return Kind::Edit;
        case form::Kind::Button: return Kind::Button;
        case form::Kind::CheckBox: return Kind::CheckBox;
    }
    return Kind::Label;
}

// The main window's control of that name at another place, with its kind,
// size and caption or starting text.
constexpr Control fromMainWindow(std::string_view name, int left, int top, int tabOrder = noTabStop) {
    const form::Control& main = form::control(name);
    return {main.name, kindOf(main.kind), left, top, main.width, main.height, main.caption, tabOrder};
}

// The top strip is a grid: five columns, three rows of a label above its field.
constexpr int column(int index) { return 8 + 129 * index; }
constexpr int labelRow(int index) { return 8 + 48 * index; }
constexpr int fieldRow(int index) { return labelRow(index) + 16; }

}  // namespace detail

inline constexpr Properties window = {
    "Form2", "TForm2", "Werteverlauf", 800, 620, 653, 507,
    form::window.background, form::window.fontFamily, form::window.fontPixels, form::window.designDpi,
    "Button1",
};

// Row 1 the attacker's values, row 2 the defender's and the check box, row 3
// the series: the field to vary, its range and step, and the buttons.
inline constexpr std::array<Control, 32> controls = [] {
    using namespace detail;
    using enum Kind;
    return std::array<Control, 32>{{
        fromMainWindow("LATK", column(0), labelRow(0)),
        fromMainWindow("EATK", column(0), fieldRow(0), 0),
        fromMainWindow("Label1", column(1), labelRow(0)),
        fromMainWindow("EWaffe", column(1), fieldRow(0), 1),
        fromMainWindow("Label3", column(2), labelRow(0)),
        fromMainWindow("EElement", column(2), fieldRow(0), 2),
        fromMainWindow("Label11", column(3), labelRow(0)),
        fromMainWindow("EDex", column(3), fieldRow(0), 3),
        fromMainWindow("Label13", column(4), labelRow(0)),
        fromMainWindow("EHitrate", column(4), fieldRow(0), 4),

        fromMainWindow("LDEF", column(0), labelRow(1)),
        fromMainWindow("EDEF", column(0), fieldRow(1), 5),
        fromMainWindow("LHP", column(1), labelRow(1)),
        fromMainWindow("EHP", column(1), fieldRow(1), 6),
        fromMainWindow("Label12", column(2), labelRow(1)),
        fromMainWindow("EAgi", column(2), fieldRow(1), 7),
        fromMainWindow("Label14", column(3), labelRow(1)),
        fromMainWindow("EEVA", column(3), fieldRow(1), 8),
        fromMainWindow("CBElementresistenz", column(4), fieldRow(1) + 2, 9),

        {"LFeld", Label, column(0), labelRow(2), 82, 13, "Verändertes Feld"},
        {"DDFeld", DropDown, column(0), fieldRow(2), 121, 21, "", 10},
        {"LVon", Label, 137, labelRow(2), 17, 13, "von"},
        {"EVon", Edit, 137, fieldRow(2), 81, 21, "0", 11},
        {"LBis", Label, 226, labelRow(2), 13, 13, "bis"},
        {"EBis", Edit, 226, fieldRow(2), 81, 21, "100", 12},
        {"LSchritt", Label, 315, labelRow(2), 33, 13, "Schritt"},
        {"ESchritt", Edit, 315, fieldRow(2), 81, 21, "10", 13},
        {"Button1", Button, 404, fieldRow(2) - 2, 75, 25, "&Berechnen", 14},
        {"Button2", Button, 487, fieldRow(2) - 2, 75, 25, "&Kopieren", 15},
        {"Button3", Button, 570, fieldRow(2) - 2, 75, 25, "&Speichern …", 16},

        {"SGVerlauf", Table, 0, 0, 0, 0, "Tabelle des Werteverlaufs", 17},
        {"PBVerlauf", Chart, 0, 0, 0, 0, "Diagramm des Werteverlaufs"},
    }};
}();

// The buttons and the handlers their clicks run ("Berechnen", "Kopieren",
// "Speichern …"), for the window class of each toolkit.
template <typename Form>
inline constexpr std::array<ClickHandler<Form>, 3> clicks = {{
    {"Button1", &Form::Button1Click},
    {"Button2", &Form::Button2Click},
    {"Button3", &Form::Button3Click},
}};

// The control of that name: a compile error where the lookup is a constant
// expression and the table lacks the name, an exception at run time.
constexpr const Control& control(std::string_view name) {
    for (const Control& c : controls) {
        if (name == c.name) return c;
    }
    throw std::out_of_range("the series window has no such control");
}

// The label that names a field, the drop-down included: in the same column,
// the nearest label above it; none for the buttons, the check box, the table
// and the chart.
constexpr const Control* labelAbove(const Control& field) {
    // Nearest by its top, not by comparing pointers: GCC's sanitizers make
    // that comparison no constant expression.
    const Control* above = nullptr;
    int aboveTop = -1;
    if (field.kind != Kind::Edit && field.kind != Kind::DropDown) return above;
    for (const Control& c : controls) {
        if (c.kind == Kind::Label && c.left == field.left && c.top < field.top && c.top > aboveTop) {
            above = &c;
            aboveTop = c.top;
        }
    }
    return above;
}

// The field or drop-down a label names: the one it stands above, if any.
constexpr const Control* fieldNamedBy(const Control& label) {
    for (const Control& c : controls) {
        if (labelAbove(c) == &label) return &c;
    }
    return nullptr;
}

// The button that Alt with `letter` presses (either case), if any.
constexpr const Control* buttonForAccelerator(char32_t letter) {
    if (letter >= U'A' && letter <= U'Z') letter = letter - U'A' + U'a';
    for (const Control& c : controls) {
        if (c.kind == Kind::Button && static_cast<unsigned char>(accelerator(c.caption)) == letter) return &c;
    }
    return nullptr;
}

// The tab stops, first to last; the table numbers them from 0 without a gap.
constexpr std::array<const Control*, 18> tabStops() {
    std::array<const Control*, 18> stops{};
    for (const Control& c : controls) {
        if (c.tabOrder != noTabStop) stops.at(static_cast<std::size_t>(c.tabOrder)) = &c;
    }
    return stops;
}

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
    for (const Control* stop : tabStops()) {
        if (stop->kind != Kind::Edit || next == list.size()) continue;
        list[next++] = {stop->name, labelAbove(*stop)->caption};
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
    for (const Control& c : controls) right = std::max(right, c.left + c.width);
    return right;
}
constexpr int stripBottom() {
    int bottom = 0;
    for (const Control& c : controls) bottom = std::max(bottom, c.top + c.height);
    return bottom;
}

struct Regions {
    Rect table, chart;
};

// Where the table and the chart go in a client area of that size (design
// pixels; a front-end at another resolution scales in and out). A size
// below the window's minimum counts as the minimum.
constexpr Regions regions(int clientWidth, int clientHeight) {
    const int width = std::max(clientWidth, window.minimumWidth) - 2 * margin;
    const int top = stripBottom() + margin;
    const int room = std::max(clientHeight, window.minimumHeight) - top - 2 * margin;
    const int table = std::max(tableMinimumHeight, std::min(room / 3, room - chartMinimumHeight));
    return {{margin, top, width, table}, {margin, top + table + margin, width, room - table}};
}

static_assert(window.minimumHeight == stripBottom() + 3 * margin + tableMinimumHeight + chartMinimumHeight);
static_assert(window.minimumWidth == stripRight() + margin);

}  // namespace form::series

#pragma once
// The main window as each front-end builds it: its properties, its 42
// controls with their positions, captions and tab order, the headings set at
// creation and the handlers its buttons run. Texts are UTF-8.
#include <array>
#include <string_view>

#include "form/buttons.h"

namespace form {

struct Rgb {
    int red, green, blue;
};

struct WindowProperties {
    const char* name;   // the window's instance name
    const char* title;
    int left, top;      // designed position on the screen, not centred
    int clientWidth, clientHeight;  // fixed: the user cannot resize it
    Rgb background;
    const char* fontFamily;
    int fontPixels;     // at the design resolution
    int designDpi;
};

inline constexpr WindowProperties window = {
    "Form1", "Fabelwerk Schadensberechnung", 477, 184, 531, 567, {166, 202, 240}, "MS Sans Serif", 11, 96,
};

// The stand-in for the designed font where a platform lacks it: the closest to
// its widths.
inline constexpr const char* fontStandIn = "Liberation Sans";

enum class Kind { Label, Edit, Button, CheckBox };

inline constexpr int noTabStop = -1;

struct Control {
    const char* name;
    Kind kind;
    int left, top, width, height;  // labels size themselves to their captions
    const char* caption;           // caption, or an edit field's starting text
    bool readOnly = false;
    int tabOrder = noTabStop;
    bool bold = false;
};

using enum Kind;

// Grouped by screen column; the headings get their captions at creation.
inline constexpr std::array<Control, 42> controls = {{
    {"Label7", Label, 24, 8, 5, 13, "", false, noTabStop, true},
    {"LATK", Label, 24, 64, 21, 13, "ATK"},
    {"EATK", Edit, 24, 80, 121, 21, "0", false, 0},
    {"Label1", Label, 24, 112, 29, 13, "Waffe"},
    {"EWaffe", Edit, 24, 128, 121, 21, "0", false, 1},
    {"Label3", Label, 24, 160, 79, 13, "Elementresistenz"},
    {"EElement", Edit, 24, 176, 121, 21, "100", false, 2},
    {"Label11", Label, 24, 208, 51, 13, "TEM (Dex)"},
    {"EDex", Edit, 24, 224, 121, 21, "0", false, 3},
    {"Label13", Label, 24, 256, 77, 13, "Hit-Rate (Waffe)"},
    {"EHitrate", Edit, 24, 272, 121, 21, "95", false, 4},
    {"CBElementresistenz", CheckBox, 24, 416, 113, 17, "Elementresistenz?", false, 17},
    {"Button1", Button, 24, 504, 129, 33, "&Schadensberechnung", false, 15},

    {"Label8", Label, 203, 8, 5, 13, "", false, noTabStop, true},
    {"LSchlaege", Label, 200, 64, 39, 13, "Schläge"},
    {"ESchlaege", Edit, 200, 80, 121, 21, "", true, 9},
    {"LSchaden", Label, 200, 112, 77, 13, "Reiner Schaden"},
    {"ESchaden", Edit, 200, 128, 121, 21, "", true, 10},
    {"Label4", Label, 200, 160, 89, 13, "Kritischer Schaden"},
    {"EKritisch", Edit, 200, 176, 121, 21, "", true, 11},
    {"Label5", Label, 200, 208, 141, 13, "Schaden mit Elementresistenz"},
    {"ESchadenEle", Edit, 200, 224, 121, 21, "", true, 12},
    {"Label6", Label, 200, 256, 123, 13, "Schaden mit Zerstreuung*"},
    {"ESchadenStreuung", Edit, 200, 272, 121, 21, "", true, 13},
    {"Label15", Label, 200, 304, 125, 13, "Höchstmöglicher Schaden"},
    {"EHSchaden", Edit, 200, 320, 121, 21, "", true, 19},
    {"Label16", Label, 200, 352, 130, 13, "Geringstmöglicher Schaden"},
    {"ENSchaden", Edit, 200, 368, 121, 21, "", true, 20},
    {"Label10", Label, 200, 416, 3, 13, ""},
    {"ETrefferwahrscheinlichkeit", Edit, 200, 448, 121, 21, "", true, 14},
    {"Button3", Button, 200, 504, 129, 33, "Trefferw&ahrscheinlichkeit", false, 16},

    {"Label9", Label, 376, 8, 5, 13, "", false, noTabStop, true},
    {"LDEF", Label, 376, 64, 21, 13, "DEF"},
    {"EDEF", Edit, 376, 80, 121, 21, "0", false, 5},
    {"LHP", Label, 376, 112, 15, 13, "HP"},
    {"EHP", Edit, 376, 128, 121, 21, "0", false, 6},
    {"Label12", Label, 376, 160, 45, 13, "Tem (Agi)"},
    {"EAgi", Edit, 376, 176, 121, 21, "0", false, 7},
    {"Label14", Label, 376, 208, 94, 13, "Ausweichrate (EVA)"},
    {"EEVA", Edit, 376, 224, 121, 21, "5", false, 8},
    {"Button2", Button, 376, 504, 129, 33, "En&de", false, 18},

    {"Label2", Label, 8, 544, 313, 13, "* Wert ergibt sich zufällig aus -15% bis +15% des reinen Schadens."},
}};

// The headings, in the order the window's creation handler sets them. A line
// feed followed by a carriage return breaks a line; blanks at line ends
// belong to the text.
struct Heading {
    const char* label;
    const char* caption;
};
inline constexpr std::array<Heading, 4> headings = {{
    {"Label7", "Eingaben der Werte \n\rdes Angreifers"},
    {"Label8", "Ausgabe des Schadens \n\rund der \n\rTrefferwahrscheinlichkeit"},
    {"Label9", "Eingabe der Werte des \n\rVerteidigers"},
    {"Label10", "            absolute \n\rTrefferwahrscheinlichkeit"},
}};
inline constexpr std::string_view lineBreak = "\n\r";

// The buttons and the handlers named in the layout that their clicks run,
// for the window class of each toolkit.
template <typename Form>
inline constexpr std::array<ClickHandler<Form>, 3> clicks = {{
    {"Button1", &Form::Button1Click},
    {"Button2", &Form::Button2Click},
    {"Button3", &Form::Button3Click},
}};

// A field whose label carries a footnote mark, and the footnote's label.
struct Footnote {
    const char* field;
    const char* note;
};
inline constexpr std::array<Footnote, 1> footnotes = {{{"ESchadenStreuung", "Label2"}}};

// Reached only for a name the table lacks: a compile error where the lookup
// is a constant expression, an exception at run time.
[[noreturn]] void noSuchControl(std::string_view name);

// The control of that name.
constexpr const Control& control(std::string_view name) {
    for (const Control& c : controls) {
        if (name == c.name) return c;
    }
    noSuchControl(name);
}

// The label that names a field stands above it: in the same column, the
// nearest label above the field.
constexpr const Control* labelAbove(const Control& field) {
    const Control* above = nullptr;
    for (const Control& c : controls) {
        if (c.kind == Label && c.left == field.left && c.top < field.top && (!above || c.top > above->top)) {
            above = &c;
        }
    }
    return above;
}

// The field a label names: the one it stands above, if any.
constexpr const Control* fieldNamedBy(const Control& label) {
    for (const Control& c : controls) {
        if (c.kind == Edit && labelAbove(c) == &label) return &c;
    }
    return nullptr;
}

// The tab stops, first to last; the table numbers them from 0 without a gap.
constexpr std::array<const Control*, 21> tabStops() {
    std::array<const Control*, 21> stops{};
    for (const Control& c : controls) {
        if (c.tabOrder != noTabStop) stops.at(static_cast<std::size_t>(c.tabOrder)) = &c;
    }
    return stops;
}

// The letter after a caption's "&", in lower case, which Alt presses the
// control with; 0 when the caption has none.
constexpr char accelerator(std::string_view caption) {
    const std::size_t mark = caption.find('&');
    if (mark == caption.npos || mark + 1 >= caption.size()) return 0;
    const char letter = caption[mark + 1];
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

// The push button that Alt with `letter` presses (either case), if any.
constexpr const Control* buttonForAccelerator(char32_t letter) {
    if (letter >= U'A' && letter <= U'Z') letter = letter - U'A' + U'a';
    for (const Control& c : controls) {
        const char own = accelerator(c.caption);
        if (c.kind == Button && own != 0 && static_cast<unsigned char>(own) == letter) return &c;
    }
    return nullptr;
}

}  // namespace form

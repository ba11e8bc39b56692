#pragma once
// The main window's description as each front-end builds it: its properties,
// its 42 controls with their positions, captions and tab order, the headings
// set at creation, its footnote and the handlers its buttons run.
#include <array>

#include "form/buttons.h"
#include "form/window.h"

namespace form {

// The stand-in for the main window's designed font where a platform lacks
// it: the closest to its widths.
inline constexpr const char* fontStandIn = "Liberation Sans";

// Grouped by screen column; the headings get their captions at creation.
inline constexpr std::array<Control, 42> mainControls = {{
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

// The headings, in the order the window's creation handler sets them.
inline constexpr std::array<Heading, 4> mainHeadings = {{
    {"Label7", "Eingaben der Werte \n\rdes Angreifers"},
    {"Label8", "Ausgabe des Schadens \n\rund der \n\rTrefferwahrscheinlichkeit"},
    {"Label9", "Eingabe der Werte des \n\rVerteidigers"},
    {"Label10", "            absolute \n\rTrefferwahrscheinlichkeit"},
}};

inline constexpr std::array<Footnote, 1> mainFootnotes = {{{"ESchadenStreuung", "Label2"}}};

// Opens at its designed place at a fixed size; Enter presses no button.
inline constexpr Window mainWindow = {
    {"Form1", "TForm1", "Fabelwerk Schadensberechnung", Point{477, 184}, 531, 567, false, 531, 567, {166, 202, 240},
     "MS Sans Serif", 11, 96},
    mainControls,
    mainHeadings,
    mainFootnotes,
    nullptr,
    std::nullopt,
};

// The main window's buttons and the handlers named in its layout that their
// clicks run, for the window class of each toolkit.
template <typename Form>
inline constexpr std::array<ClickHandler<Form>, 3> clicks = {{
    {"Button1", &Form::Button1Click},
    {"Button2", &Form::Button2Click},
    {"Button3", &Form::Button3Click},
}};

}  // namespace form


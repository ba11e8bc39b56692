/*
 * Builds the window's controls from one constant table and links them up by name. A first pass
 * creates each entry's widget as a child of the form, which then owns it, gives it the entry's
 * name and collects its tab position. The tab order is chained next, and a last pass looks the
 * widgets up again by name to tie edit fields to their labels. Field and label are paired by their
 * coordinates, so moving an entry in the table can change what a screen reader says.
 */
#include "app/layout.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/caption_label.h"

namespace app {
namespace {

using enum Kind;

// Grouped by screen column; the headings get their captions at creation.
constexpr std::array<Control, 42> controls = {{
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

// The label that names a field stands above it: in the same column, the
// nearest label above the field.
constexpr const Control* labelAbove(const Control& field) {
    const Control* above = nullptr;
    for (const Control& control : controls) {
        // Left edges must be equal, so Label8 at 203 names no field of the column at 200. For EDex
        // (24, 224) the labels at 8, 64, 112, 160 and 208 qualify, and Label11 at 208 wins as the
        // lowest.
        if (control.kind == Label && control.left == field.left && control.top < field.top &&
            (!above || control.top > above->top)) {
            above = &control;
        }
    }
    return above;
}
// nameFields uses labelAbove's result without a null test, so an edit field placed with no label
// above it has to stop the build.
static_assert(std::ranges::all_of(controls, [](const Control& c) { return c.kind != Edit || labelAbove(c); }),
              "every edit field has a label above it");

// A field whose label carries a footnote mark, and the footnote's label.
struct Footnote {
    const char* field;
    const char* note;
};
// Label2 stands at the left edge 8, below the fields, where labelAbove pairs it with none; the
// link has to be given by name.
constexpr Footnote footnotes[] = {{"ESchadenStreuung", "Label2"}};

QWidget* makeLabel(QWidget& form, const Control& control) {
    auto* label = new CaptionLabel(&form);
    if (control.bold) {
        QFont bold;  // only the weight is set; family and size come from the window
        bold.setBold(true);
        label->setFont(bold);
    }
    label->move(control.left, control.top);
    // Follows setFont, because setCaption sizes the label to its text in the font set by then.
    label->setCaption(QString::fromUtf8(control.caption));
    return label;
}

QWidget* makeEdit(QWidget& form, const Control& control) {
    auto* edit = new QLineEdit(QString::fromUtf8(control.caption), &form);
    edit->setReadOnly(control.readOnly);
    edit->setMaxLength(std::numeric_limits<int>::max());  // no length limit: a pasted text stays whole
    return edit;
}

QWidget* makeControl(QWidget& form, const Control& control) {
    QWidget* widget = nullptr;
    switch (control.kind) {
    case Label: return makeLabel(form, control);
    case Edit: widget = makeEdit(form, control); break;
    case Button: widget = new QPushButton(QString::fromUtf8(control.caption), &form); break;
    case CheckBox: widget = new QCheckBox(QString::fromUtf8(control.caption), &form); break;
    }
    // Labels have returned already, so the size fitted to their caption is not overwritten by the
    // table's.
    widget->setGeometry(control.left, control.top, control.width, control.height);
    return widget;
}

void chainTabStops(std::vector<std::pair<int, QWidget*>> stops) {
    // setTabOrder links only two widgets, so the pairs have to run in ascending order. EHitrate
    // (4) is thus followed by EDEF (5) of the last column, though CBElementresistenz (17) comes
    // next in the table.
    std::ranges::sort(stops, {}, &std::pair<int, QWidget*>::first);
    for (std::size_t i = 1; i < stops.size(); ++i) QWidget::setTabOrder(stops[i - 1].second, stops[i].second);
}

template <typename T = QWidget>
T& child(QWidget& form, const char* name) {
    // Finds a widget only once its object name is set; the result is dereferenced untested, so the
    // name must be in the table and the type must fit.
    return *form.findChild<T*>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly);
}

// Screen readers name each field after the label above it and read the
// footnote as the description of the field it belongs to.
void nameFields(QWidget& form) {
    for (const Control& control : controls) {
        if (control.kind != Edit) continue;
        // Also makes the field the label's buddy, so a later setCaption on that label renames the
        // field; Label10 starts empty, and so does the name of ETrefferwahrscheinlichkeit.
        child<CaptionLabel>(form, labelAbove(control)->name).labelField(child(form, control.name));
    }
    for (const Footnote& footnote : footnotes) {
        child(form, footnote.field).setAccessibleDescription(child<CaptionLabel>(form, footnote.note).caption());
    }
}

}  // namespace

void buildControls(QWidget& form) {
    std::vector<std::pair<int, QWidget*>> tabStops;
    for (const Control& control : controls) {
        QWidget* widget = makeControl(form, control);
        widget->setObjectName(QString::fromUtf8(control.name));
        if (control.tabOrder != noTabStop) tabStops.emplace_back(control.tabOrder, widget);
    }
    chainTabStops(std::move(tabStops));
    // Needs the finished loop: Label2, the footnote's text, is the table's last entry.
    nameFields(form);
}

}  // namespace app

/*
 * Turns the table of control descriptions into child widgets of a window and later moves two of
 * them as the window's size changes. Kinds shared with the main window go through its makeControl,
 * while the drop-down, table and chart are built here. Widgets are found again by their object
 * names, so buildSeriesControls has to run before placeRegions.
 */
#include "qt/series_layout.h"

#include <QComboBox>

#include "qt/caption_label.h"
#include "qt/chart_view.h"
#include "qt/controls.h"
#include "qt/series_table_view.h"
#include "form/series_window.h"

namespace qt {
namespace {

using form::series::Control;
using enum form::series::Kind;

QString fromUtf8(const char* text) { return QString::fromUtf8(text); }

// A control of a kind the main window has, as the main window builds it.
form::Control asMainWindowControl(const Control& control) {
    // Whatever is not a label, edit or button becomes a check box, so makeSeriesControl must deal
    // with the drop-down, table and chart before it calls this.
    const form::Kind kind = control.kind == Label  ? form::Kind::Label
                            : control.kind == Edit ? form::Kind::Edit
                            : control.kind == Button ? form::Kind::Button
                                                     : form::Kind::CheckBox;
    return {control.name, kind, control.left, control.top, control.width, control.height, control.caption,
            false, control.tabOrder, false};
}

// The field to vary: each choice shows its caption and carries its field's name.
QWidget& makeDropDown(QWidget& window, const Control& control) {
    auto* list = new QComboBox(&window);
    for (const form::series::Choice& choice : form::series::choices) {
        list->addItem(fromUtf8(choice.caption), fromUtf8(choice.field));
    }
    list->setCurrentIndex(static_cast<int>(form::series::startingChoice));
    list->setGeometry(control.left, control.top, control.width, control.height);
    return *list;
}

// The window owns each widget as its parent. The default branch returns makeControl's widget
// directly; the object name below is set just for the three kinds built here, and child() needs it
// to find them.
QWidget& makeSeriesControl(QWidget& window, const Control& control) {
    QWidget* widget = nullptr;
    switch (control.kind) {
    case DropDown: widget = &makeDropDown(window, control); break;
    case Table: widget = new SeriesTableView(&window); break;
    case Chart: widget = new ChartView(&window); break;
    default: return makeControl(window, asMainWindowControl(control));
    }
    widget->setObjectName(fromUtf8(control.name));
    return *widget;
}

// Looks widgets up by name, so every control must exist already. A control that is neither table
// nor chart and has no label above it is passed over.
void nameControls(QWidget& window) {
    for (const Control& control : form::series::controls) {
        if (control.kind == Table || control.kind == Chart) {
            child(window, control.name).setAccessibleName(fromUtf8(control.caption));
        } else if (const Control* label = form::series::labelAbove(control)) {
            child<CaptionLabel>(window, label->name).labelField(child(window, control.name));
        }
    }
}

// Gives the first control of the kind, or null when the table has none; placeRegions relies on
// there being a table and a chart.
const char* nameOf(form::series::Kind kind) {
    for (const Control& control : form::series::controls) {
        if (control.kind == kind) return control.name;
    }
    return nullptr;
}

}  // namespace

void buildSeriesControls(QWidget& window) {
    for (const Control& control : form::series::controls) makeSeriesControl(window, control);
    chainTabStops(window, form::series::tabStops());
    nameControls(window);
}

void placeRegions(QWidget& window, QSize client) {
    const form::series::Regions regions = form::series::regions(client.width(), client.height());
    for (const auto& [kind, place] : {std::pair{Table, regions.table}, std::pair{Chart, regions.chart}}) {
        child(window, nameOf(kind)).setGeometry(place.left, place.top, place.width, place.height);
    }
}

}  // namespace qt

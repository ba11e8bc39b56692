#include "qt/controls.h"

#include <limits>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "qt/caption_label.h"
#include "qt/chart_view.h"
#include "qt/series_table_view.h"
#include "form/layout.h"
#include "form/series_window.h"

namespace qt {
namespace {

namespace series = form::series;
using form::Control;
using enum form::Kind;

QWidget* makeLabel(QWidget& window, const Control& control) {
    auto* label = new CaptionLabel(&window);
    if (control.bold) {
        QFont bold;  // only the weight is set; family and size come from the window
        bold.setBold(true);
        label->setFont(bold);
    }
    label->move(control.left, control.top);
    label->setCaption(fromUtf8(control.caption));
    return label;
}

QWidget* makeEdit(QWidget& window, const Control& control) {
    auto* edit = new QLineEdit(fromUtf8(control.caption), &window);
    edit->setReadOnly(control.readOnly);
    edit->setMaxLength(std::numeric_limits<int>::max());  // no length limit: a pasted text stays whole
    return edit;
}

// One control of the main window's kinds (label, edit field, button, check
// box) as a child of `window`, named, placed and captioned as described.
QWidget& makeControl(QWidget& window, const Control& control) {
    QWidget* widget = nullptr;
    switch (control.kind) {
    case Label: widget = makeLabel(window, control); break;
    case Edit: widget = makeEdit(window, control); break;
    case Button: widget = new QPushButton(fromUtf8(control.caption), &window); break;
    case CheckBox: widget = new QCheckBox(fromUtf8(control.caption), &window); break;
    }
    if (control.kind != Label) widget->setGeometry(control.left, control.top, control.width, control.height);
    widget->setObjectName(fromUtf8(control.name));
    return *widget;
}

// Screen readers name each field after the label above it and read the
// footnote as the description of the field it belongs to.
void nameFields(QWidget& window) {
    for (const Control& control : form::controls) {
        if (control.kind != Edit) continue;
        child<CaptionLabel>(window, form::labelAbove(control)->name).labelField(child(window, control.name));
    }
    for (const form::Footnote& footnote : form::footnotes) {
        child(window, footnote.field).setAccessibleDescription(child<CaptionLabel>(window, footnote.note).caption());
    }
}

// A series window's control of a kind the main window has, as the main
// window builds it.
Control asMainWindowControl(const series::Control& control) {
    const form::Kind kind = control.kind == series::Kind::Label    ? Label
                            : control.kind == series::Kind::Edit   ? Edit
                            : control.kind == series::Kind::Button ? Button
                                                                   : CheckBox;
    return {control.name, kind, control.left, control.top, control.width, control.height, control.caption,
            false, control.tabOrder, false};
}

// The field to vary: each choice shows its caption and carries its field's name.
QWidget& makeDropDown(QWidget& window, const series::Control& control) {
    auto* list = new QComboBox(&window);
    for (const series::Choice& choice : series::choices) list->addItem(fromUtf8(choice.caption), fromUtf8(choice.field));
    list->setCurrentIndex(static_cast<int>(series::startingChoice));
    list->setGeometry(control.left, control.top, control.width, control.height);
    return *list;
}

QWidget& makeSeriesControl(QWidget& window, const series::Control& control) {
    QWidget* widget = nullptr;
    switch (control.kind) {
    case series::Kind::DropDown: widget = &makeDropDown(window, control); break;
    case series::Kind::Table: widget = new SeriesTableView(&window); break;
    case series::Kind::Chart: widget = new ChartView(&window); break;
    default: return makeControl(window, asMainWindowControl(control));
    }
    widget->setObjectName(fromUtf8(control.name));
    return *widget;
}

void nameSeriesControls(QWidget& window) {
    for (const series::Control& control : series::controls) {
        if (control.kind == series::Kind::Table || control.kind == series::Kind::Chart) {
            child(window, control.name).setAccessibleName(fromUtf8(control.caption));
        } else if (const series::Control* label = series::labelAbove(control)) {
            child<CaptionLabel>(window, label->name).labelField(child(window, control.name));
        }
    }
}

const char* nameOf(series::Kind kind) {
    for (const series::Control& control : series::controls) {
        if (control.kind == kind) return control.name;
    }
    return nullptr;
}

}  // namespace

void buildControls(QWidget& window) {
    for (const Control& control : form::controls) makeControl(window, control);
    chainTabStops(window, form::tabStops());
    nameFields(window);
}

void buildSeriesControls(QWidget& window) {
    for (const series::Control& control : series::controls) makeSeriesControl(window, control);
    chainTabStops(window, series::tabStops());
    nameSeriesControls(window);
}

void placeRegions(QWidget& window, QSize client) {
    const series::Regions regions = series::regions(client.width(), client.height());
    for (const auto& [kind, place] : {std::pair{series::Kind::Table, regions.table}, std::pair{series::Kind::Chart, regions.chart}}) {
        child(window, nameOf(kind)).setGeometry(place.left, place.top, place.width, place.height);
    }
}

}  // namespace qt

#include "qt/controls.h"

#include <limits>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "qt/caption_label.h"
#include "qt/chart_view.h"
#include "qt/table_view.h"

namespace qt {
namespace {

using form::Control;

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

QWidget* makeWidget(QWidget& window, const Control& control) {
    switch (control.kind) {
    case form::Label: return makeLabel(window, control);
    case form::Edit: return makeEdit(window, control);
    case form::Button: return new QPushButton(fromUtf8(control.caption), &window);
    case form::CheckBox: return new QCheckBox(fromUtf8(control.caption), &window);
    case form::DropDown: return new QComboBox(&window);
    case form::Table: return new TableView(&window);
    case form::Chart: return new ChartView(&window);
    }
    return nullptr;
}

// Labels size themselves to their captions; a table's and a chart's places
// depend on the window's size.
bool placedAsDescribed(form::Kind kind) { return kind != form::Label && kind != form::Table && kind != form::Chart; }

void makeControl(QWidget& window, const Control& control) {
    QWidget* widget = makeWidget(window, control);
    if (placedAsDescribed(control.kind)) widget->setGeometry(control.left, control.top, control.width, control.height);
    widget->setObjectName(fromUtf8(control.name));
}

void chainTabStops(QWidget& window, const form::TabStops& stops) {
    for (std::size_t i = 1; i < stops.size(); ++i) {
        QWidget::setTabOrder(&child(window, stops[i - 1]->name), &child(window, stops[i]->name));
    }
}

// Screen readers name each field after the label above it, a table or a
// chart by its caption, and read a footnote as the description of the field
// it belongs to.
void nameForScreenReaders(QWidget& window, const form::Window& description) {
    for (const Control& control : description.controls) {
        if (control.kind == form::Table || control.kind == form::Chart) {
            child(window, control.name).setAccessibleName(fromUtf8(control.caption));
        } else if (const Control* label = form::labelAbove(description, control)) {
            child<CaptionLabel>(window, label->name).labelField(child(window, control.name));
        }
    }
    for (const form::Footnote& footnote : description.footnotes) {
        child(window, footnote.field).setAccessibleDescription(child<CaptionLabel>(window, footnote.note).caption());
    }
}

}  // namespace

void buildControls(QWidget& window, const form::Window& description) {
    for (const Control& control : description.controls) makeControl(window, control);
    chainTabStops(window, form::tabStops(description));
    nameForScreenReaders(window, description);
}

}  // namespace qt

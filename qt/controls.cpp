#include "qt/controls.h"

#include <limits>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "qt/caption_label.h"
#include "form/layout.h"

namespace qt {
namespace {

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
    label->setCaption(QString::fromUtf8(control.caption));
    return label;
}

QWidget* makeEdit(QWidget& window, const Control& control) {
    auto* edit = new QLineEdit(QString::fromUtf8(control.caption), &window);
    edit->setReadOnly(control.readOnly);
    edit->setMaxLength(std::numeric_limits<int>::max());  // no length limit: a pasted text stays whole
    return edit;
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

}  // namespace

QWidget& makeControl(QWidget& window, const Control& control) {
    QWidget* widget = nullptr;
    switch (control.kind) {
    case Label: widget = makeLabel(window, control); break;
    case Edit: widget = makeEdit(window, control); break;
    case Button: widget = new QPushButton(QString::fromUtf8(control.caption), &window); break;
    case CheckBox: widget = new QCheckBox(QString::fromUtf8(control.caption), &window); break;
    }
    if (control.kind != Label) widget->setGeometry(control.left, control.top, control.width, control.height);
    widget->setObjectName(QString::fromUtf8(control.name));
    return *widget;
}

void buildControls(QWidget& window) {
    for (const Control& control : form::controls) makeControl(window, control);
    chainTabStops(window, form::tabStops());
    nameFields(window);
}

}  // namespace qt

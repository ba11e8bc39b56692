#pragma once
// Builds a window's controls from its toolkit-free description: the main
// window's here, the series window's (qt/series_layout.h) from the same
// builders.
#include <string_view>

#include <QString>
#include <QWidget>

#include "form/layout.h"

namespace qt {

// Creates every control of the layout as a child of `window`, named as in the
// table, chains the tab stops in their order and names each edit field for
// screen readers after the label above it.
void buildControls(QWidget& window);

// One control of the main window's kinds (label, edit field, button, check
// box) as a child of `window`, named, placed and captioned as described.
QWidget& makeControl(QWidget& window, const form::Control& control);

// The window's direct child of that name; the description guarantees it.
template <typename T = QWidget>
T& child(QWidget& window, std::string_view name) {
    return *window.findChild<T*>(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())),
                                 Qt::FindDirectChildrenOnly);
}

// Chains the focus through the controls in the order given (each has a name).
template <typename Stops>
void chainTabStops(QWidget& window, const Stops& stops) {
    for (std::size_t i = 1; i < stops.size(); ++i) {
        QWidget::setTabOrder(&child(window, stops[i - 1]->name), &child(window, stops[i]->name));
    }
}

}  // namespace qt

#pragma once
// Builds a window's controls from its toolkit-free description: the main
// window's (form/layout.h) and the series window's (form/series_window.h),
// the kinds both have made alike; and places the series window's table and
// chart for a client size.
#include <string_view>

#include <QSize>
#include <QWidget>

#include "qt/text.h"

namespace qt {

// Creates every control of the main window as a child of `window`, named as
// in the table, chains the tab stops in their order and names each edit
// field for screen readers after the label above it.
void buildControls(QWidget& window);

// The same for the series window; the drop-down too is named after its
// label, and the table and the chart by their captions.
void buildSeriesControls(QWidget& window);

// Places the series window's table and chart for a client area of that size.
void placeRegions(QWidget& window, QSize client);

// The window's direct child of that name; the description guarantees it.
template <typename T = QWidget>
T& child(const QWidget& window, std::string_view name) {
    return *window.findChild<T*>(fromUtf8(name), Qt::FindDirectChildrenOnly);
}

// Chains the focus through the controls in the order given (each has a name).
template <typename Stops>
void chainTabStops(QWidget& window, const Stops& stops) {
    for (std::size_t i = 1; i < stops.size(); ++i) {
        QWidget::setTabOrder(&child(window, stops[i - 1]->name), &child(window, stops[i]->name));
    }
}

}  // namespace qt

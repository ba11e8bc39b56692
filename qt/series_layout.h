#pragma once
// Builds the series window's controls from its description
// (form/series_window.h) with the main window's builders, and places the
// table and the chart for a client size.
#include <QSize>

class QWidget;

namespace qt {

// Creates every control as a child of `window`, named as in the table,
// chains the tab stops in their order and names each field, the drop-down
// included, after the label above it, and the table and the chart by their
// captions, for screen readers.
void buildSeriesControls(QWidget& window);

// Places the table and the chart for a client area of that size.
void placeRegions(QWidget& window, QSize client);

}  // namespace qt

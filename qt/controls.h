#pragma once
// Builds the window's controls from the shared description.
#include <QWidget>

namespace qt {

// Creates every control of the layout as a child of `window`, named as in the
// table, chains the tab stops in their order and names each edit field for
// screen readers after the label above it.
void buildControls(QWidget& window);

}  // namespace qt

#pragma once
// Builds any window's controls from its toolkit-free description
// (form/window.h): each kind of control as the toolkit's widget, named,
// placed and captioned as described, the tab order, and the names and
// descriptions screen readers speak.
#include <string_view>

#include <QWidget>

#include "qt/text.h"
#include "form/window.h"

namespace qt {

// Creates every control of the description as a direct child of `window`,
// chains the tab stops in their order, names each field and drop-down after
// the label above it, a table or a chart by its caption, and describes a
// field by its footnote. A drop-down starts empty (the window knows its
// entries); a table and a chart are placed by the window.
void buildControls(QWidget& window, const form::Window& description);

// The window's direct child of that name; the description guarantees it.
template <typename T = QWidget>
T& child(const QWidget& window, std::string_view name) {
    return *window.findChild<T*>(fromUtf8(name), Qt::FindDirectChildrenOnly);
}

}  // namespace qt

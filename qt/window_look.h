#pragma once
// A window's look as its description gives it: the background colour behind
// its labels and check box, and the designed font's stand-in at its size.
#include "form/layout.h"

class QWidget;

namespace qt {

void applyWindowLook(QWidget& window, form::Rgb background, int fontPixels);

}  // namespace qt

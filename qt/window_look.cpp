/*
 * Sets a widget's background colour and font, which its child widgets inherit.
 */
#include "qt/window_look.h"

#include <QFont>
#include <QPalette>
#include <QWidget>

#include "qt/text.h"

namespace qt {

void applyWindowLook(QWidget& window, form::Rgb background, int fontPixels) {
    QPalette colours = window.palette();
    colours.setColor(QPalette::Window, QColor(background.red, background.green, background.blue));
    window.setPalette(colours);
    // A child widget paints its Window colour only with this set.
    window.setAutoFillBackground(true);
    QFont font(fromUtf8(form::fontStandIn));
    font.setPixelSize(fontPixels);
    window.setFont(font);
}

}  // namespace qt

#include "qt/screen_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "form/placement.h"

namespace qt {
namespace {

form::Rect asRect(const QRect& rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }

// The screen under the designed top left, else the one the window is on.
const QScreen& screenAt(QPoint point, const QWidget& window) {
    const QScreen* screen = QGuiApplication::screenAt(point);
    return screen ? *screen : *window.screen();
}

}  // namespace

ScreenPlacement::ScreenPlacement(QWidget& window, form::Point designed)
    : QObject(&window), window_(window), designed_(designed.x, designed.y) {
    window.installEventFilter(this);
}

// In logical pixels, as Qt gives the screen, the window and its frame.
void ScreenPlacement::place() {
    placedFrame_ = frame();
    const QRect workArea = screenAt(designed_, window_).availableGeometry();
    const QRect frameAtDesignedPlace(designed_, window_.size().grownBy(placedFrame_));
    const form::Point topLeft = form::placeInside(asRect(frameAtDesignedPlace), asRect(workArea));
    moveFrameTo({topLeft.x, topLeft.y});
}

// A widget's position is its frame's only until its window exists. The
// window exists once it is first shown, but on X11 its frame comes later,
// and until then a move puts the client area where the frame belongs. The
// window's frame position says what is meant, and X11 then has the window
// manager put the frame there (north-west gravity). The widget's own move
// comes first, so that its geometry and the window's agree: otherwise
// showing the window would set it back.
void ScreenPlacement::moveFrameTo(QPoint topLeft) {
    window_.move(topLeft);
    if (QWindow* handle = window_.windowHandle()) handle->setFramePosition(topLeft);
}

// The frame as far as the toolkit knows it: none before the window exists.
QMargins ScreenPlacement::frame() const {
    const QWindow* handle = window_.windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

bool ScreenPlacement::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_) {
        if (event->type() == QEvent::Show && !event->spontaneous()) {
            place();
        } else if (event->type() == QEvent::Move && !frameSettled_ && frame() != placedFrame_) {
            frameSettled_ = true;
            place();
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace qt

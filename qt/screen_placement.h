#pragma once
// A window's place on the screen it opens on: its designed place, or as
// near to it as lets the window with its frame lie in the screen's work area
// (form/placement.h).
#include <QMargins>
#include <QObject>
#include <QPoint>

#include "form/placement.h"

class QWidget;

namespace qt {

// Places the window whenever it is shown, before it reaches the screen, and
// once more when its frame first turns out other than the one it was placed
// with: on X11 the window manager frames a window only after it is shown. A
// window the user has moved stays where it is.
class ScreenPlacement final : public QObject {
    Q_OBJECT

public:
    ScreenPlacement(QWidget& window, form::Point designed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();
    void moveFrameTo(QPoint topLeft);
    QMargins frame() const;

    QWidget& window_;
    QPoint designed_;
    QMargins placedFrame_;
    bool frameSettled_ = false;
};

}  // namespace qt

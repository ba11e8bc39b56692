/*
 * Filters the events of watched buttons and turns Return, Enter or an unambiguous shortcut into a
 * click, while other events go on to QObject.
 */
#include "qt/button_keys.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QShortcutEvent>

namespace qt {
namespace {

bool isEnter(const QEvent& event) {
    if (event.type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent&>(event).key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool isOwnAccelerator(const QEvent& event) {
    return event.type() == QEvent::Shortcut && !static_cast<const QShortcutEvent&>(event).isAmbiguous();
}

}  // namespace

void ButtonKeys::watch(QPushButton& button) {
    button.installEventFilter(this);
}

bool ButtonKeys::eventFilter(QObject* watched, QEvent* event) {
    auto* button = qobject_cast<QPushButton*>(watched);
    if (button && (isEnter(*event) || isOwnAccelerator(*event))) {
        button->click();
        // Returning true ends the event here, so the button's own handling cannot act on the same
        // key again.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace qt

#pragma once
// The window's modal boxes, replaceable so the window can be tested without them.
#include <QString>

class QWidget;

namespace qt {

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A notice: no icon, one "OK" button; returns when it has been closed.
    virtual void showNotice(QWidget& owner, const QString& text) = 0;
    // The application error box for a failure that ended an event handler,
    // with the text the shared rule gives it (form::failureBoxText).
    virtual void showError(QWidget& owner, const QString& boxText) = 0;
};

}  // namespace qt

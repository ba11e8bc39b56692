#pragma once
// Keys on the push buttons as the window wants them: Enter presses the
// focused button, and a button's accelerator presses it at once, leaving the
// focus where it is.
#include <QObject>

class QPushButton;

namespace qt {

class ButtonKeys final : public QObject {
    Q_OBJECT

public:
    explicit ButtonKeys(QObject* parent) : QObject(parent) {}

    void watch(QPushButton& button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace qt

#include "app/qt_dialogs.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

namespace app {
namespace {

// A message box that opens in the middle of its screen rather than over its
// owner.
class ScreenCentredBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        const QRect area = screen()->availableGeometry();
        move(area.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
    }
};

// Qt wraps message texts at the smaller of half the screen and 500 pixels; a
// minimum width on the text lets a notice's lines run to half the screen.
void wrapAtHalfScreen(QMessageBox& box, const QString& text) {
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label) return;
    const int halfScreen = box.screen()->availableGeometry().width() / 2;
    const int naturalWidth = label->fontMetrics().boundingRect(QRect(), Qt::TextExpandTabs, text).width();
    label->setMinimumWidth(std::min(naturalWidth, halfScreen));
}

void makeOkOnly(QMessageBox& box) {
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
}

void prepare(QMessageBox& box, QMessageBox::Icon icon, const QString& text) {
    box.setWindowTitle(QCoreApplication::applicationName());
    box.setIcon(icon);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    makeOkOnly(box);
}

}  // namespace

QString errorBoxText(const QString& failureText) {
    if (!failureText.isEmpty() && failureText.back() > u'.') return failureText + u'.';
    return failureText;
}

void QtDialogs::showNotice(QWidget& owner, const QString& text) {
    ScreenCentredBox box(&owner);
    prepare(box, QMessageBox::NoIcon, text);
    wrapAtHalfScreen(box, text);
    box.exec();
}

void QtDialogs::showError(QWidget& owner, const QString& failureText) {
    QMessageBox box(&owner);
    prepare(box, QMessageBox::Critical, errorBoxText(failureText));
    box.exec();
}

}  // namespace app

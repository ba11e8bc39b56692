/*
 * A box run with exec() blocks the test that opens it, so the inspection runs from a timer in the
 * box's own event loop. The inspector must therefore exist before the box opens. It polls every 10
 * ms until a message box is the active modal widget, records it, then sends the key; the test
 * reads snapshot() afterwards.
 */
#pragma once
// Looks at the next modal message box while it is open, then presses a key in
// it; a box that the key does not close is closed all the same.
#include <functional>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace test {

struct BoxSnapshot {
    bool seen = false;
    bool modal = false;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString text;
    Qt::TextFormat textFormat = Qt::AutoText;
    Qt::TextFormat labelFormat = Qt::AutoText;
    QString shownText;
    QStringList buttonTexts;
    bool okIsDefault = false;
    bool okIsEscape = false;
    QRect frame;
    int labelWidth = 0;
    // Also false when no box was seen, so check seen first.
    bool closedByKey = false;
};

class BoxInspector : public QObject {
public:
    explicit BoxInspector(Qt::Key closingKey) : key_(closingKey) {
        connect(&poll_, &QTimer::timeout, this, [this] { look(); });
        poll_.start(10);
    }
    const BoxSnapshot& snapshot() const { return snapshot_; }

private:
    void look() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || snapshot_.seen) return;
        poll_.stop();
        // Recorded before the key press, which may hide the box.
        take(*box);
        QTest::keyClick(box, key_);
        snapshot_.closedByKey = !box->isVisible();
        // Otherwise a blocking exec() would never return and the test would hang.
        if (!snapshot_.closedByKey) box->done(0);
    }

    void take(QMessageBox& box) {
        snapshot_.seen = true;
        snapshot_.modal = box.isModal() && box.windowModality() == Qt::ApplicationModal;
        snapshot_.title = box.windowTitle();
        snapshot_.icon = box.icon();
        snapshot_.text = box.text();
        snapshot_.textFormat = box.textFormat();
        // Without this label, labelWidth stays 0 and shownText empty.
        if (auto* label = box.findChild<QLabel*>("qt_msgbox_label")) {
            snapshot_.labelFormat = label->textFormat();
            snapshot_.shownText = label->text();
            snapshot_.labelWidth = label->width();
        }
        for (QAbstractButton* button : box.buttons()) snapshot_.buttonTexts << button->text();
        QAbstractButton* ok = box.button(QMessageBox::Ok);
        // Without the null check, a box with neither an OK nor a default button would compare null
        // with null and report true.
        snapshot_.okIsDefault = ok && box.defaultButton() == ok;
        snapshot_.okIsEscape = ok && box.escapeButton() == ok;
        snapshot_.frame = box.frameGeometry();
    }

    Qt::Key key_;
    QTimer poll_;
    BoxSnapshot snapshot_;
};

}  // namespace test

#include "qt/qt_dialogs.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTextLayout>

#include "qt/text.h"
#include "form/text_rules.h"

namespace qt {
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

// Breaks a text into lines no wider than `width`: at word boundaries where it
// can, anywhere inside a word too long for a line (Qt's own wrapping would cut
// such a word off at the box's edge).
QString breakIntoLines(const QString& text, const QFont& font, int width) {
    QStringList lines;
    for (const QString& paragraph : text.split(u'\n')) {
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines << paragraph.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
    }
    return lines.join(u'\n');
}

// Qt wraps message texts at the smaller of half the screen and 500 pixels; the
// text is broken into lines of half the screen and the label given their width.
void wrapAtHalfScreen(QMessageBox& box) {
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label) return;
    const int halfScreen = box.screen()->availableGeometry().width() / 2;
    const QString lines = breakIntoLines(box.text(), label->font(), halfScreen);
    label->setText(lines);
    const int naturalWidth = label->fontMetrics().boundingRect(QRect(), Qt::TextExpandTabs, lines).width();
    label->setMinimumWidth(std::min(naturalWidth, halfScreen));
}

QString fitForBox(const QString& text) {
    return fromUtf16(form::fitForBox(toUtf16(text)));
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
    box.setText(fitForBox(text));
    makeOkOnly(box);
}

}  // namespace

void QtDialogs::showNotice(QWidget& owner, const QString& text) {
    ScreenCentredBox box(&owner);
    prepare(box, QMessageBox::NoIcon, text);
    wrapAtHalfScreen(box);
    box.exec();
    owner.activateWindow();  // the keyboard goes back to the window, with or without a window manager
}

void QtDialogs::showError(QWidget& owner, const QString& boxText) {
    QMessageBox box(&owner);
    prepare(box, QMessageBox::Critical, boxText);
    wrapAtHalfScreen(box);
    box.exec();
    owner.activateWindow();
}

}  // namespace qt

// No text on the window is cut and no label overlaps another control, at the
// scale factor the test runs under (it runs at 1 and at 2).
#include <climits>

#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyleOption>
#include <QTest>

#include "qt/application.h"
#include "qt/caption_label.h"
#include "form_fixture.h"

using test::Form;

namespace {

// Where `text` leaves ink when drawn from the top left of a rectangle with
// `flags`, in logical pixels, rendered at `ratio` device pixels per logical
// pixel as on the window's screen.
QRectF inkOf(const QFont& font, const QString& text, int flags, qreal ratio) {
    const QRect room(50, 50, 900, 100);  // a margin all round catches ink on every side
    QImage image(QSize(1000, 200) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.drawText(room, flags | Qt::TextDontClip, text);
    }
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) == 0) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {};
    return QRectF(QPointF(left, top) / ratio, QPointF(right + 1, bottom + 1) / ratio).translated(-room.topLeft());
}

QString describe(const QRectF& ink, const QRect& room) {
    return QString("ink %1,%2 to %3,%4; room %5x%6")
        .arg(ink.left()).arg(ink.top()).arg(ink.right()).arg(ink.bottom()).arg(room.width()).arg(room.height());
}

// The room the style gives a button's or check box's caption.
QRect captionRoom(QWidget& control) {
    QStyleOptionButton option;
    option.initFrom(&control);
    option.text = static_cast<QAbstractButton&>(control).text();
    const bool box = qobject_cast<QCheckBox*>(&control);
    return control.style()->subElementRect(box ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents,
                                           &option, &control);
}

}  // namespace

class TextFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qt::prepareApplication(*qApp); }

    void runsAtTheScaleOfItsEnvironment();
    void labelsShowTheirWholeCaption_data();
    void labelsShowTheirWholeCaption();
    void labelsOverlapNoOtherControl_data() { labelsShowTheirWholeCaption_data(); }
    void labelsOverlapNoOtherControl();
    void captionsFitTheirControls_data();
    void captionsFitTheirControls();
    void fieldsShowAWholeLine();
};

// The same logical window, drawn with as many device pixels as the scale
// factor asks for.
void TextFitTest::runsAtTheScaleOfItsEnvironment() {
    Form form;
    const qreal scale = qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble();
    QCOMPARE(form.window.devicePixelRatio(), scale);
    QCOMPARE(form.window.size(), QSize(531, 567));
    QCOMPARE(form.window.grab().size(), QSize(531, 567) * scale);
}

void TextFitTest::labelsShowTheirWholeCaption_data() {
    QTest::addColumn<QString>("name");
    for (const char* name : {"Label7", "LATK", "Label1", "Label3", "Label11", "Label13", "Label8",
                             "LSchlaege", "LSchaden", "Label4", "Label5", "Label6", "Label15", "Label16",
                             "Label10", "Label9", "LDEF", "LHP", "Label12", "Label14", "Label2"}) {
        QTest::newRow(name) << QString(name);
    }
}

// Every line's ink, descenders and the heading's leading blanks included,
// lies inside the label, and the label inside the window.
void TextFitTest::labelsShowTheirWholeCaption() {
    QFETCH(QString, name);
    Form form;
    auto* label = form.find<qt::CaptionLabel>(qPrintable(name));
    QVERIFY(label);
    const QRect room(QPoint(0, 0), label->size());
    const QRectF ink = inkOf(label->font(), label->text(), Qt::AlignLeft | Qt::AlignTop, label->devicePixelRatio());
    QVERIFY(!ink.isEmpty());
    QVERIFY2(QRectF(room).contains(ink), qPrintable(describe(ink, room)));
    QVERIFY(form.window.rect().contains(label->geometry()));
}

void TextFitTest::labelsOverlapNoOtherControl() {
    QFETCH(QString, name);
    Form form;
    QWidget* label = form.find(qPrintable(name));
    for (QWidget* other : form.window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other == label) continue;
        QVERIFY2(!label->geometry().intersects(other->geometry()), qPrintable(other->objectName()));
    }
}

// Each caption's ink, the accelerator's underline included, fits the room the
// style draws it in, so nothing of it is clipped.
void TextFitTest::captionsFitTheirControls_data() {
    QTest::addColumn<QString>("name");
    for (const char* name : {"Button1", "Button3", "Button2", "CBElementresistenz"}) {
        QTest::newRow(name) << QString(name);
    }
}

void TextFitTest::captionsFitTheirControls() {
    QFETCH(QString, name);
    Form form;
    auto* control = form.find<QAbstractButton>(qPrintable(name));
    const QRect room = captionRoom(*control);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic;
    const QRectF ink = inkOf(control->font(), control->text(), flags, control->devicePixelRatio());
    QVERIFY(!ink.isEmpty());
    QVERIFY2(ink.width() <= room.width() && ink.height() <= room.height(), qPrintable(describe(ink, room)));
}

// A line of the tallest and deepest letters fits inside every field's frame.
void TextFitTest::fieldsShowAWholeLine() {
    Form form;
    for (QLineEdit* field : form.window.findChildren<QLineEdit*>()) {
        QStyleOptionFrame option;
        option.initFrom(field);
        option.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
        const QRect room = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
        const QRectF ink = inkOf(field->font(), QString::fromUtf8("ÄÖÜ gjpqy"), Qt::AlignLeft | Qt::AlignTop,
                                 field->devicePixelRatio());
        QVERIFY2(ink.height() <= room.height(), qPrintable(field->objectName() + ": " + describe(ink, room)));
    }
}

QTEST_MAIN(TextFitTest)
#include "text_fit_test.moc"

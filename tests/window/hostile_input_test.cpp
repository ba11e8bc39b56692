// Whatever a user types or pastes into a field gives a figure or the exact
// error text with the typed text as it stands; the window goes on and nothing
// is rewritten that a failed run leaves alone.
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

#include "qt/application.h"
#include "qt/qt_dialogs.h"
#include "box_probe.h"
#include "form_fixture.h"

using test::Form;

namespace {

const QString notANumber = QStringLiteral("'%1' ist kein gültiger Gleitkommawert.");
constexpr qsizetype megabyte = 1 << 20;

// Pastes the text into the field in place of what it held, as a user would.
void paste(QLineEdit& field, const QString& text) {
    QApplication::clipboard()->setText(text);
    field.selectAll();
    field.paste();
}

const QStringList resultFields = {"ESchlaege", "ESchaden", "EKritisch", "ESchadenEle",
                                  "ESchadenStreuung", "EHSchaden", "ENSchaden"};

}  // namespace

class HostileInputTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qt::prepareApplication(*qApp); }
    void pastedIntoAttack_data();
    void pastedIntoAttack();
    void megabyteErrorOpensAFittingBoxAtOnce();
};

// An empty error means the run gives figures: the pure damage shown.
void HostileInputTest::pastedIntoAttack_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("damage");

    const QString digits(megabyte, u'1');
    const QString zerosThenFive = QString(megabyte, u'0') + u'5';
    QTest::newRow("megabyte of digits") << digits << QString();
    QTest::newRow("megabyte of zeros then a digit") << zerosThenFive << "20";
    QTest::newRow("megabyte of zeros after the comma") << QString("0,") + QString(megabyte, u'0') + QString("25") << "0";
    QTest::newRow("megabyte of letters") << QString(megabyte, u'x') << QString();
    QTest::newRow("blanks around") << "  12,5  " << "50";
    QTest::newRow("tab") << "\t12" << QString();
    QTest::newRow("control character") << QString::fromUtf8("12\x01") << QString();
    QTest::newRow("NUL character") << QString::fromUtf8("1\0" "2", 3) << QString();
    QTest::newRow("non-breaking space") << QString::fromUtf8("\u00A012") << QString();
    QTest::newRow("em space") << QString::fromUtf8("12\u2003") << QString();
    QTest::newRow("right-to-left mark") << QString::fromUtf8("\u200F12") << QString();
    QTest::newRow("outside Windows-1252") << QString::fromUtf8("12\u0416") << QString();
    QTest::newRow("emoji") << QString::fromUtf8("\U0001F5E1 12") << QString();
    QTest::newRow("arabic digits") << QString::fromUtf8("\u0661\u0662") << QString();
    QTest::newRow("bold markup") << "<b>x</b>" << QString();
    QTest::newRow("image markup") << "<img src=x>" << QString();
    QTest::newRow("format directives") << "%s%n%d" << QString();
    QTest::newRow("entity") << "&amp;12" << QString();
}

void HostileInputTest::pastedIntoAttack() {
    QFETCH(QString, text);
    QFETCH(QString, damage);
    Form form;
    QVERIFY(form.showActive());
    paste(*form.edit("EATK"), text);
    QCOMPARE(form.edit("EATK")->text(), text);
    form.edit("EHP")->setFocus();

    QTest::keyClick(form.edit("EHP"), 's', Qt::AltModifier);

    if (damage.isEmpty()) {
        QCOMPARE(form.record.errors, QStringList{notANumber.arg(text)});
        QCOMPARE(form.edit("EATK")->text(), text);
        for (const QString& field : resultFields) QCOMPARE(form.edit(qPrintable(field))->text(), QString());
        QCOMPARE(test::focusName(), QString("EHP"));
    } else {
        QCOMPARE(form.record.errors, QStringList{});
        QCOMPARE(form.edit("ESchaden")->text(), damage);
        QCOMPARE(test::focusName(), QString("EATK"));
    }
    // The window goes on: the next run with a plain value works.
    form.edit("EATK")->setText("100");
    QTest::mouseClick(form.find("Button1"), Qt::LeftButton);
    QCOMPARE(form.edit("ESchaden")->text(), QString("400"));
}

// The box keeps the message's beginning and end, shows the typed text as it
// stands, and fits on the screen.
void HostileInputTest::megabyteErrorOpensAFittingBoxAtOnce() {
    TForm1 window(std::make_unique<qt::QtDialogs>());
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    paste(*window.findChild<QLineEdit*>("EATK"), "<b>" + QString(megabyte, u'1'));

    test::BoxInspector inspector(Qt::Key_Return);
    QTest::mouseClick(window.findChild<QWidget*>("Button1"), Qt::LeftButton);

    const test::BoxSnapshot& box = inspector.snapshot();
    QVERIFY(box.seen);
    QVERIFY(box.closedByKey);
    const QString unbroken = QString(box.text).remove(u'\n');  // the box breaks long lines itself
    QVERIFY(unbroken.startsWith("'<b>111"));
    QVERIFY2(unbroken.endsWith("111' ist kein gültiger Gleitkommawert."), qPrintable(unbroken.right(60)));
    QVERIFY(unbroken.size() <= 1001);
    QCOMPARE(box.textFormat, Qt::PlainText);
    const QSize screen = window.screen()->availableGeometry().size();
    QVERIFY2(box.frame.width() <= screen.width() && box.frame.height() <= screen.height(),
             qPrintable(QString("frame %1x%2").arg(box.frame.width()).arg(box.frame.height())));
}

QTEST_MAIN(HostileInputTest)
#include "hostile_input_test.moc"

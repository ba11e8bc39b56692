// Whatever a user types or pastes into a field gives a figure or the exact
// error text with the typed text as it stands; the window goes on and nothing
// is rewritten that a failed run leaves alone.
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

#include "qt/application.h"
#include "qt/qt_dialogs.h"
#include "qt/text.h"
#include "box_probe.h"
#include "form_fixture.h"
#include "tests/hostile_pastes.h"

using test::Form;

namespace {

const QString notANumber = QStringLiteral("'%1' ist kein gültiger Gleitkommawert.");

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

// The shared table of pasted texts; an empty damage means the run fails.
void HostileInputTest::pastedIntoAttack_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("damage");
    for (const test::HostilePaste& paste : test::hostilePastes) {
        QTest::newRow(paste.name) << qt::fromUtf8(paste.text()) << qt::fromUtf8(paste.damage);
    }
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
    paste(*window.findChild<QLineEdit*>("EATK"), "<b>" + QString(static_cast<qsizetype>(test::megabyte), u'1'));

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

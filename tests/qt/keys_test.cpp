// The keyboard on the window: accelerators, Enter and Esc, and closing.
#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "qt/application.h"
#include "click_counter.h"
#include "form_fixture.h"

using test::Form;

namespace {

// Object names of the buttons whose clicks are counted. Expected lists are compared whole, so a
// click on a second button fails a test as well.
const QStringList buttons = {"Button1", "Button2", "Button3"};

}  // namespace

// Keys and clicks go to a real, active window, because Qt matches accelerators only there. Two
// tests count button clicks, the other two look at whether the window closes.
class KeysTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qt::prepareApplication(*qApp); }

    void acceleratorsPressTheirButtons_data();
    void acceleratorsPressTheirButtons();
    void enterPressesOnlyTheFocusedButton_data();
    void enterPressesOnlyTheFocusedButton();
    void altDClosesTheWindowAtOnce();
    void closingTheWindowEndsTheProgram();
};

void KeysTest::acceleratorsPressTheirButtons_data() {
    QTest::addColumn<char>("letter");
    QTest::addColumn<QString>("button");
    QTest::newRow("Alt+S") << 's' << "Button1";
    QTest::newRow("Alt+A") << 'a' << "Button3";
    QTest::newRow("Alt+D") << 'd' << "Button2";
}

void KeysTest::acceleratorsPressTheirButtons() {
    QFETCH(char, letter);
    QFETCH(QString, button);
    Form form;
    QVERIFY(form.showActive());
    // Declared after the form, so it is destroyed first and does not outlive the window it
    // watches.
    test::ClickCounter counter(form.window, buttons);
    QTest::keyClick(form.edit("EHP"), letter, Qt::AltModifier);
    QTRY_COMPARE(counter.clicked(), QStringList{button});
}

// Enter presses the focused button and nothing else; Esc presses nothing.
void KeysTest::enterPressesOnlyTheFocusedButton_data() {
    QTest::addColumn<QString>("focus");
    // The key travels as an int and is turned back into Qt::Key when it is sent.
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("pressed");
    QTest::newRow("Enter on Button1") << "Button1" << int(Qt::Key_Return) << QStringList{"Button1"};
    QTest::newRow("keypad Enter on Button3") << "Button3" << int(Qt::Key_Enter) << QStringList{"Button3"};
    QTest::newRow("Enter on Button2") << "Button2" << int(Qt::Key_Return) << QStringList{"Button2"};
    QTest::newRow("Enter in EATK") << "EATK" << int(Qt::Key_Return) << QStringList{};
    QTest::newRow("Enter in a result field") << "ESchaden" << int(Qt::Key_Return) << QStringList{};
    QTest::newRow("Enter on the check box") << "CBElementresistenz" << int(Qt::Key_Return) << QStringList{};
    QTest::newRow("Esc on Button1") << "Button1" << int(Qt::Key_Escape) << QStringList{};
    QTest::newRow("Esc in EATK") << "EATK" << int(Qt::Key_Escape) << QStringList{};
}

void KeysTest::enterPressesOnlyTheFocusedButton() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(QStringList, pressed);
    Form form;
    QVERIFY(form.showActive());
    QWidget* target = form.find(qPrintable(focus));
    // Focus is given with the reason the Tab key would give, as for a user moving through the
    // window.
    target->setFocus(Qt::TabFocusReason);
    test::ClickCounter counter(form.window, buttons);
    QTest::keyClick(target, Qt::Key(key));
    // A fixed wait, not QTRY_COMPARE: where no click is expected, the empty list would match at
    // once and a late click would go unseen.
    QTest::qWait(200);  // longer than an animated click would take
    QCOMPARE(counter.clicked(), pressed);
    QVERIFY(!form.find<QCheckBox>("CBElementresistenz")->isChecked());
    // Only a press of Button2 may close the window: for "Enter on Button2" it must be hidden, in
    // the other rows still visible.
    QCOMPARE(form.window.isVisible(), !pressed.contains("Button2"));
}

void KeysTest::altDClosesTheWindowAtOnce() {
    Form form;
    QVERIFY(form.showActive());
    // The key goes to the window itself, not to a field, and the next line checks without waiting:
    // the window must be hidden by the time keyClick returns.
    QTest::keyClick(&form.window, 'd', Qt::AltModifier);
    QVERIFY(!form.window.isVisible());
    QVERIFY(form.record.notices.isEmpty());
    QVERIFY(form.record.errors.isEmpty());
}

// Ende, the close box and Alt+F4 all close the window; the last window
// closing ends the message loop, as the program's exit does.
void KeysTest::closingTheWindowEndsTheProgram() {
    Form form;
    QVERIFY(form.showActive());
    // exec() blocks, so the click is queued beforehand and delivered once the loop runs. The
    // captured form outlives the loop.
    QTimer::singleShot(0, form.find("Button2"), [&form] { QTest::mouseClick(form.find("Button2"), Qt::LeftButton); });
    QTimer guard;  // ends the loop with a failure should the window stay open
    guard.setSingleShot(true);
    // Exit code 1 makes the comparison with 0 below fail after five seconds, where the test would
    // otherwise hang.
    connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(5000);
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!form.window.isVisible());
}

QTEST_MAIN(KeysTest)
#include "keys_test.moc"

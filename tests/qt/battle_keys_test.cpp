// The keyboard on the Kampftabelle: the buttons' Alt letters, Enter in any
// field running Berechnen, Ctrl+C and Ctrl+V in the table pressing Kopieren
// and Einfügen, through the real clipboard.
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "qt/application.h"
#include "qt/text.h"
#include "form/battle_window.h"
#include "battle_fixture.h"
#include "click_counter.h"

using test::BattleForm;

namespace {

// Every button is watched, not just the expected one, so a key that presses a second button as
// well fails the comparison.
const QStringList buttons = {"BEinfuegen", "BOeffnen", "BBerechnen", "BKopieren", "BSpeichern"};

}  // namespace

// Each row runs on a new BattleForm, shown and active so that the keys have a focused control to
// start from. The example table goes onto the clipboard, is pasted with a mouse click where the
// row needs rows to work on, and only then is the ClickCounter made, so that this preparing click
// is not among the presses compared. What the press did is then read from the model, the clipboard
// and the dialog records.
class BattleKeysTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qt::prepareApplication(*qApp); }

    void altLettersPressTheirButtons_data();
    void altLettersPressTheirButtons();
    void enterRunsBerechnenFromAnyField_data();
    void enterRunsBerechnenFromAnyField();
    void copyAndPasteKeysInTheTable_data();
    void copyAndPasteKeysInTheTable();
};

void BattleKeysTest::altLettersPressTheirButtons_data() {
    QTest::addColumn<char>("letter");
    QTest::addColumn<bool>("withTable");
    QTest::addColumn<QStringList>("pressed");
    QTest::newRow("Alt+E") << 'e' << false << QStringList{"BEinfuegen"};
    QTest::newRow("Alt+F") << 'f' << false << QStringList{"BOeffnen"};
    QTest::newRow("Alt+B") << 'b' << true << QStringList{"BBerechnen"};
    QTest::newRow("Alt+K") << 'k' << true << QStringList{"BKopieren"};
    QTest::newRow("Alt+S") << 's' << true << QStringList{"BSpeichern"};
    // The same three letters as above, now without a table: a greyed button must not react to its
    // shortcut, so no press is expected.
    for (char greyed : {'b', 'k', 's'}) {
        // Gives the row name its capital: 'b' - 'a' + 'A' is 'B'. The sum is an int, which is what
        // %c takes.
        QTest::addRow("Alt+%c greyed before the first table", greyed - 'a' + 'A') << greyed << false << QStringList{};
    }
}

// From a field, the focus staying there; the open dialog is cancelled.
void BattleKeysTest::altLettersPressTheirButtons() {
    QFETCH(char, letter);
    QFETCH(bool, withTable);
    QFETCH(QStringList, pressed);
    BattleForm form;
    QVERIFY(form.showActive());
    QGuiApplication::clipboard()->setText(test::enemies);
    if (withTable) form.click("BEinfuegen");
    // Must follow the paste, since the mouse click moves the focus to BEinfuegen.
    form.edit("EHP")->setFocus();
    test::ClickCounter counter(form.window, buttons);
    QTest::keyClick(form.edit("EHP"), letter, Qt::AltModifier);
    // An animated click reports itself only when the button comes up again, so the list is polled.
    // An empty list matches at once, which is why the greyed rows need the wait that follows.
    QTRY_COMPARE(counter.clicked(), pressed);
    QTest::qWait(pressed.isEmpty() ? 200 : 0);  // longer than an animated click would take
    QCOMPARE(counter.clicked(), pressed);
    QCOMPARE(test::focusName(), QString("EHP"));
    // Six rows come either from the paste beforehand or from Alt+E itself; in the remaining rows
    // nothing has filled the table.
    QCOMPARE(form.model().rowCount(), withTable || pressed.contains("BEinfuegen") ? 6 : 0);
    QCOMPARE(form.open.asked, pressed.contains("BOeffnen") ? 1 : 0);
    QCOMPARE(form.save.asked, pressed.contains("BSpeichern") ? 1 : 0);
}

// Enter in an edit field presses Berechnen, which computes with the field as
// typed; on a button it presses that button; elsewhere nothing.
void BattleKeysTest::enterRunsBerechnenFromAnyField_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("pressed");
    const QStringList berechnen{"BBerechnen"};
    QTest::newRow("Enter in EATK") << "EATK" << int(Qt::Key_Return) << berechnen;
    // Qt gives the keypad's Enter a key code of its own, Key_Enter beside Key_Return, so handling
    // one does not cover the other.
    QTest::newRow("keypad Enter in EHP") << "EHP" << int(Qt::Key_Enter) << berechnen;
    QTest::newRow("Enter in EEVA") << "EEVA" << int(Qt::Key_Return) << berechnen;
    QTest::newRow("Enter on Kopieren") << "BKopieren" << int(Qt::Key_Return) << QStringList{"BKopieren"};
    QTest::newRow("Enter on the check box") << "CBElementresistenz" << int(Qt::Key_Return) << QStringList{};
    QTest::newRow("Enter in the table") << "SGKampf" << int(Qt::Key_Return) << QStringList{};
    QTest::newRow("Esc in EATK") << "EATK" << int(Qt::Key_Escape) << QStringList{};
}

void BattleKeysTest::enterRunsBerechnenFromAnyField() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(QStringList, pressed);
    BattleForm form;
    QVERIFY(form.showActive());
    QGuiApplication::clipboard()->setText(test::enemies);
    form.click("BEinfuegen");
    // The pasted table fills columns 0 to 6, so column 7 lies past the values merely carried
    // through and can change with the hero's fields.
    const QStringList before = test::modelColumn(form.model(), 7);  // Schläge
    // Typed after the column was read and far from the starting 0, so a run of Berechnen shows in
    // the results, while typing alone must leave them as they were.
    form.type({{"EATK", "500"}});
    QWidget* target = form.find(qPrintable(focus));
    target->setFocus(Qt::TabFocusReason);
    test::ClickCounter counter(form.window, buttons);
    const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(target, Qt::Key(key), modifiers);
    // A fixed wait instead of polling, because the rows that expect no press would pass before a
    // late click could arrive.
    QTest::qWait(200);  // longer than an animated click would take
    QCOMPARE(counter.clicked(), pressed);
    QCOMPARE(test::focusName(), focus);
    const QStringList after = test::modelColumn(form.model(), 7);
    // Works in both directions: the results must differ where Berechnen was pressed and must be
    // the same everywhere else.
    QCOMPARE(after != before, pressed.contains("BBerechnen"));
    QVERIFY(form.record.errors.isEmpty() && form.record.notices.isEmpty());
}

// In the table, with one cell current, Ctrl+C copies the whole table and
// Ctrl+V pastes a whole new one; in a field both are the field's own.
void BattleKeysTest::copyAndPasteKeysInTheTable_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("pressed");
    QTest::newRow("Ctrl+C in the table") << "SGKampf" << int(Qt::Key_C) << QStringList{"BKopieren"};
    QTest::newRow("Ctrl+V in the table") << "SGKampf" << int(Qt::Key_V) << QStringList{"BEinfuegen"};
    QTest::newRow("Ctrl+C in a field") << "EHP" << int(Qt::Key_C) << QStringList{};
    QTest::newRow("Ctrl+V in a field") << "EHP" << int(Qt::Key_V) << QStringList{};
}

void BattleKeysTest::copyAndPasteKeysInTheTable() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(QStringList, pressed);
    BattleForm form;
    QVERIFY(form.showActive());
    QGuiApplication::clipboard()->setText(test::enemies);
    form.click("BEinfuegen");
    // Put on the clipboard after the first paste so that every outcome differs: Ctrl+V leaves one
    // row instead of six, and a Ctrl+C that copies nothing leaves this text in place.
    const QString fewer = "Gegner;HP\r\nZwerg;10\r\n";
    QGuiApplication::clipboard()->setText(fewer);
    form.table().setFocus();
    // Row 2, column 3 is the HP of Moorhexe, 160. Qt's item views copy the current cell on Ctrl+C,
    // so without the table's own handling the clipboard would hold just that number.
    form.table().setCurrentIndex(form.model().index(2, 3));
    QWidget* target = form.find(qPrintable(focus));
    // Focus set this way selects nothing in a line edit, so Ctrl+C in EHP has nothing to copy and
    // the clipboard keeps its text.
    target->setFocus();
    test::ClickCounter counter(form.window, buttons);
    QTest::keyClick(target, Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(counter.clicked(), pressed);
    const QString clipboard = QGuiApplication::clipboard()->text();
    const bool copied = pressed.contains("BKopieren");
    const bool pasted = pressed.contains("BEinfuegen");
    QCOMPARE(form.model().rowCount(), pasted ? 1 : 6);
    if (copied) {
        QCOMPARE(clipboard, qt::fromUtf8(calc::battleTabText(form.window.handlers().table(), form.window.handlers().order())));
        // One line end for the header and one for each of the six rows, the last included.
        QCOMPARE(clipboard.count("\r\n"), 7);
    } else {
        QCOMPARE(clipboard, fewer);
    }
    // EHP starts as "0", and only a paste into the field itself may change it; Ctrl+V in the table
    // must not reach it.
    QCOMPARE(form.edit("EHP")->text() != "0", focus == "EHP" && key == Qt::Key_V);
    QVERIFY(form.record.errors.isEmpty() && form.record.notices.isEmpty());
}

QTEST_MAIN(BattleKeysTest)
#include "battle_keys_test.moc"

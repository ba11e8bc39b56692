// The keyboard on the series window: the buttons' Alt letters, Enter in any
// field running Berechnen, Enter on a button pressing that button only.
#include <QSignalSpy>
#include <QTest>

#include "qt/application.h"
#include "click_counter.h"
#include "series_fixture.h"

using test::SeriesForm;

namespace {

const QStringList buttons = {"BBerechnen", "BKopieren", "BSpeichern"};

}  // namespace

class SeriesKeysTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qt::prepareApplication(*qApp); }

    void altLettersPressTheirButtons_data();
    void altLettersPressTheirButtons();
    void enterRunsBerechnenFromAnyField_data();
    void enterRunsBerechnenFromAnyField();
};

void SeriesKeysTest::altLettersPressTheirButtons_data() {
    // The letter to press with Alt, whether Berechnen has already filled the table, and the
    // buttons that must report a click.
    QTest::addColumn<char>("letter");
    QTest::addColumn<bool>("withRows");
    QTest::addColumn<QStringList>("pressed");
    QTest::newRow("Alt+B") << 'b' << false << QStringList{"BBerechnen"};
    QTest::newRow("Alt+K") << 'k' << true << QStringList{"BKopieren"};
    QTest::newRow("Alt+S") << 's' << true << QStringList{"BSpeichern"};
    QTest::newRow("Alt+K greyed before the first rows") << 'k' << false << QStringList{};
    QTest::newRow("Alt+S greyed before the first rows") << 's' << false << QStringList{};
}

// From a field, the focus staying there; Alt+B fills the table.
void SeriesKeysTest::altLettersPressTheirButtons() {
    QFETCH(char, letter);
    QFETCH(bool, withRows);
    QFETCH(QStringList, pressed);
    SeriesForm form;
    QVERIFY(form.showActive());
    // Done before the counter exists, so this click is not counted, and before the focus is put
    // into EHP, which the mouse click would take away again.
    if (withRows) form.pressBerechnen();
    form.edit("EHP")->setFocus();
    test::ClickCounter counter(form.window, buttons);
    QTest::keyClick(form.edit("EHP"), letter, Qt::AltModifier);
    // Waits for a click that may finish only after the key event has returned. An empty
    // expectation matches at once and proves nothing yet, hence the wait and the second
    // comparison, which also catches a click too many.
    QTRY_COMPARE(counter.clicked(), pressed);
    QTest::qWait(pressed.isEmpty() ? 200 : 0);  // longer than an animated click would take
    QCOMPARE(counter.clicked(), pressed);
    QCOMPARE(test::focusName(), QString("EHP"));
    // The starting texts run from 0 to 100 in steps of 10, both ends included, which gives 11
    // rows. Without an earlier run, only Alt+B can fill the table.
    QCOMPARE(form.model().rowCount(), withRows || pressed.contains("BBerechnen") ? 11 : 0);
    // The save dialog is asked exactly once for Alt+S with rows, and not at all for a greyed
    // button.
    QCOMPARE(form.save.asked, pressed.contains("BSpeichern") ? 1 : 0);
}

// Enter in an edit field or the drop-down presses Berechnen; on a button it
// presses that button; elsewhere nothing.
void SeriesKeysTest::enterRunsBerechnenFromAnyField_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("pressed");
    const QStringList berechnen{"BBerechnen"};
    QTest::newRow("Enter in EATK") << "EATK" << int(Qt::Key_Return) << berechnen;
    QTest::newRow("Enter in EEVA") << "EEVA" << int(Qt::Key_Return) << berechnen;
    QTest::newRow("Enter in the drop-down") << "DDFeld" << int(Qt::Key_Return) << berechnen;
    QTest::newRow("Enter in von") << "EVon" << int(Qt::Key_Return) << berechnen;
    QTest::newRow("keypad Enter in bis") << "EBis" << int(Qt::Key_Enter) << berechnen;
    QTest::newRow("Enter in Schritt") << "ESchritt" << int(Qt::Key_Return) << berechnen;
    // The row count cannot show a stray Berechnen here, as it would be 11 again; the list of
    // clicked buttons does.
    QTest::newRow("Enter on Kopieren, with rows") << "BKopieren" << int(Qt::Key_Return) << QStringList{"BKopieren"};
    QTest::newRow("Enter on the check box") << "CBElementresistenz" << int(Qt::Key_Return) << QStringList{};
    QTest::newRow("Enter in the table") << "SGVerlauf" << int(Qt::Key_Return) << QStringList{};
    QTest::newRow("Esc in von") << "EVon" << int(Qt::Key_Escape) << QStringList{};
}

void SeriesKeysTest::enterRunsBerechnenFromAnyField() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(QStringList, pressed);
    SeriesForm form;
    QVERIFY(form.showActive());
    // A disabled button cannot take the focus, so this row needs a filled table first.
    const bool withRows = focus == "BKopieren";  // greyed until there are rows
    if (withRows) form.pressBerechnen();
    QWidget* target = form.find(qPrintable(focus));
    target->setFocus(Qt::TabFocusReason);
    // Created after the preparing click, so that only what the key causes is counted.
    test::ClickCounter counter(form.window, buttons);
    // Qt::Key_Enter is the keypad's key and arrives from a real keyboard with the keypad modifier;
    // Qt::Key_Return is the main one.
    const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(target, Qt::Key(key), modifiers);
    // A fixed wait rather than a retry, because several rows expect no click, and that can only be
    // seen after time has passed.
    QTest::qWait(200);  // longer than an animated click would take
    QCOMPARE(counter.clicked(), pressed);
    QCOMPARE(form.model().rowCount(), withRows || pressed.contains("BBerechnen") ? 11 : 0);
    QCOMPARE(test::focusName(), focus);
    // A run from the starting texts must raise neither an error nor a notice, whichever control
    // had the focus.
    QVERIFY(form.record.errors.isEmpty() && form.record.notices.isEmpty());
}

QTEST_MAIN(SeriesKeysTest)
#include "series_keys_test.moc"

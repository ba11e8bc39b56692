// The keyboard on the Kreuztabelle: the buttons' Alt letters, Enter in any
// field or drop-down running Berechnen, and Ctrl+C in the grid pressing
// Kopieren, through the real clipboard.
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "qt/application.h"
#include "click_counter.h"
#include "grid_fixture.h"

using test::GridForm;

namespace {

const QStringList buttons = {"BBerechnen", "BKopieren", "BSpeichern"};

}  // namespace

class GridKeysTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qt::prepareApplication(*qApp); }

    void altLettersPressTheirButtons_data();
    void altLettersPressTheirButtons();
    void enterRunsBerechnenFromAnyField_data();
    void enterRunsBerechnenFromAnyField();
    void copyKeyInTheGrid_data();
    void copyKeyInTheGrid();
};

void GridKeysTest::altLettersPressTheirButtons_data() {
    QTest::addColumn<char>("letter");
    QTest::addColumn<bool>("withGrid");
    QTest::addColumn<QStringList>("pressed");
    QTest::newRow("Alt+B") << 'b' << false << QStringList{"BBerechnen"};
    QTest::newRow("Alt+K") << 'k' << true << QStringList{"BKopieren"};
    QTest::newRow("Alt+S") << 's' << true << QStringList{"BSpeichern"};
    QTest::newRow("Alt+K greyed before the first grid") << 'k' << false << QStringList{};
    QTest::newRow("Alt+S greyed before the first grid") << 's' << false << QStringList{};
}

// From a field, the focus staying there; the save dialog is cancelled.
void GridKeysTest::altLettersPressTheirButtons() {
    QFETCH(char, letter);
    QFETCH(bool, withGrid);
    QFETCH(QStringList, pressed);
    GridForm form;
    QVERIFY(form.showActive());
    if (withGrid) form.click("BBerechnen");
    form.edit("EHP")->setFocus();
    test::ClickCounter counter(form.window, buttons);
    QTest::keyClick(form.edit("EHP"), letter, Qt::AltModifier);
    QTRY_COMPARE(counter.clicked(), pressed);
    QTest::qWait(pressed.isEmpty() ? 200 : 0);  // longer than an animated click would take
    QCOMPARE(counter.clicked(), pressed);
    QCOMPARE(test::focusName(), QString("EHP"));
    QCOMPARE(form.model().rowCount(), withGrid || pressed.contains("BBerechnen") ? 11 : 0);
    QCOMPARE(form.save.asked, pressed.contains("BSpeichern") ? 1 : 0);
}

// Enter in an edit field or a drop-down presses Berechnen, which computes
// with what is typed and chosen; on a button it presses that button;
// elsewhere nothing.
void GridKeysTest::enterRunsBerechnenFromAnyField_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("pressed");
    const QStringList berechnen{"BBerechnen"};
    QTest::newRow("Enter in EATK") << "EATK" << int(Qt::Key_Return) << berechnen;
    QTest::newRow("keypad Enter in EZeilenBis") << "EZeilenBis" << int(Qt::Key_Enter) << berechnen;
    QTest::newRow("Enter in ESpaltenSchritt") << "ESpaltenSchritt" << int(Qt::Key_Return) << berechnen;
    QTest::newRow("Enter in DDZeilen") << "DDZeilen" << int(Qt::Key_Return) << berechnen;
    QTest::newRow("Enter in DDErgebnis") << "DDErgebnis" << int(Qt::Key_Return) << berechnen;
    QTest::newRow("Enter on Kopieren") << "BKopieren" << int(Qt::Key_Return) << QStringList{"BKopieren"};
    QTest::newRow("Enter on the check box") << "CBElementresistenz" << int(Qt::Key_Return) << QStringList{};
    QTest::newRow("Enter in the grid") << "SGKreuz" << int(Qt::Key_Return) << QStringList{};
    QTest::newRow("Esc in EATK") << "EATK" << int(Qt::Key_Escape) << QStringList{};
}

void GridKeysTest::enterRunsBerechnenFromAnyField() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(QStringList, pressed);
    GridForm form;
    QVERIFY(form.showActive());
    form.click("BBerechnen");
    form.type({{"EZeilenBis", "50"}});
    QWidget* target = form.find(qPrintable(focus));
    target->setFocus(Qt::TabFocusReason);
    test::ClickCounter counter(form.window, buttons);
    const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(target, Qt::Key(key), modifiers);
    QTest::qWait(200);  // longer than an animated click would take
    QCOMPARE(counter.clicked(), pressed);
    QCOMPARE(test::focusName(), focus);
    QCOMPARE(form.model().rowCount(), pressed.contains("BBerechnen") ? 6 : 11);
    QVERIFY(form.record.errors.isEmpty() && form.record.notices.isEmpty());
}

// With one cell current, Ctrl+C in the grid copies the whole grid; in a
// field it is the field's own.
void GridKeysTest::copyKeyInTheGrid_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("copied");
    QTest::newRow("Ctrl+C in the grid") << "SGKreuz" << true;
    QTest::newRow("Ctrl+C in a field") << "EHP" << false;
}

void GridKeysTest::copyKeyInTheGrid() {
    QFETCH(QString, focus);
    QFETCH(bool, copied);
    GridForm form;
    QVERIFY(form.showActive());
    form.berechnen(test::atkAgainstDef);
    QGuiApplication::clipboard()->setText("vorher");
    form.grid().setFocus();
    form.grid().setCurrentIndex(form.model().index(2, 3));
    QWidget* target = form.find(qPrintable(focus));
    target->setFocus();
    form.edit("EHP")->selectAll();
    test::ClickCounter counter(form.window, buttons);
    QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(counter.clicked(), copied ? QStringList{"BKopieren"} : QStringList{});
    const QString clipboard = QGuiApplication::clipboard()->text();
    QCOMPARE(clipboard, copied ? qt::fromUtf8(calc::gridTabText(form.window.handlers().grid())) : QString("500"));
    if (copied) QVERIFY(clipboard.startsWith("ATK \\ DEF\t0\t10\t"));
    QVERIFY(form.record.errors.isEmpty() && form.record.notices.isEmpty());
}

QTEST_MAIN(GridKeysTest)
#include "grid_keys_test.moc"

// Any window built from its description: a small window of its own, not the
// program's, gets its controls of every kind, its tab order, the names
// screen readers speak, its Enter, copy and paste keys and the error box for a
// failing handler, without code of its own.
#include <array>

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "qt/application.h"
#include "qt/caption_label.h"
#include "qt/table_view.h"
#include "qt/window_base.h"
#include "rtl/failure.h"
#include "click_counter.h"
#include "form_fixture.h"

namespace {

// Two constant tables describe a small window, and ProbeWindow passes them to the base class along
// with dialogs that write into a test's record. The clicks table then ties two buttons to handlers
// by name, one that does nothing and one that throws. Each test builds a fresh window from the
// same tables, then reads its properties or drives it with keys and mouse. The record is declared
// before the window, so it outlives the dialogs that refer to it. Tests that send keys first show
// the window and wait until it is active, because focus depends on that.
constexpr form::Control probeControls[] = {
    {"LName", form::Label, 8, 8, 40, 13, "Name"},
    {"EName", form::Edit, 8, 24, 100, 21, "Anna", false, 0},
    {"LArt", form::Label, 116, 8, 30, 13, "Art"},
    {"DDArt", form::DropDown, 116, 24, 100, 21, "", false, 1},
    {"BOk", form::Button, 224, 22, 75, 25, "&Ok", false, 2},
    {"BFehler", form::Button, 307, 22, 75, 25, "&Fehler", false, 3},
    {"SGListe", form::Table, 0, 0, 0, 0, "Liste der Proben", false, 4},
};

// The expected values in the tests repeat these numbers, so change both together. The two CopyKey
// entries share a type and differ only in position: the first is the copy key, the second the
// paste key. They name different buttons so that a mix-up of the two shows.
constexpr form::Window probe = {
    {"Form9", "TForm9", "Probefenster", std::nullopt, 400, 300, true, 390, 250, {10, 20, 30}, "MS Sans Serif", 11, 96},
    probeControls,
    {},
    {},
    "BOk",
    form::CopyKey{"SGListe", "BOk"},
    form::CopyKey{"SGListe", "BFehler"},
};

class ProbeWindow final : public qt::WindowBase {
public:
    // The base owns the dialogs, while the record stays with the test, which can read it as long
    // as it likes. The clicks are connected in the body, after the base has been constructed.
    explicit ProbeWindow(test::DialogRecord& record) : WindowBase(probe, std::make_unique<test::RecordingDialogs>(record)) {
        connectClicks(*this, clicks);
    }
    // Empty on purpose: presses are counted from outside by the ClickCounter, not by the handler.
    void BOkClick() {}
    // The text has no full stop, so the one expected in the error box must come from the code that
    // reports the failure.
    void BFehlerClick() { throw rtl::Failure("Die Probe ist misslungen"); }

private:
    // Each name must match a button in probeControls, and the array's size must match the number
    // of entries.
    static constexpr std::array<form::ClickHandler<ProbeWindow>, 2> clicks = {{
        {"BOk", &ProbeWindow::BOkClick},
        {"BFehler", &ProbeWindow::BFehlerClick},
    }};
};

// The buttons a ClickCounter watches, for telling which one a key pressed.
const QStringList buttons = {"BOk", "BFehler"};

}  // namespace

class WindowBaseTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test, so every window here is built in a prepared
    // application.
    void initTestCase() { qt::prepareApplication(*qApp); }

    void propertiesAsDescribed();
    void controlsOfEveryKind_data();
    void controlsOfEveryKind();
    void tabVisitsTheStopsInOrder();
    void keysPressTheDescribedButtons_data();
    void keysPressTheDescribedButtons();
    void failingHandlerShowsTheErrorBox();
};

void WindowBaseTest::propertiesAsDescribed() {
    test::DialogRecord record;
    ProbeWindow window(record);
    QCOMPARE(window.objectName(), QString("Form9"));
    QCOMPARE(window.windowTitle(), QString("Probefenster"));
    QCOMPARE(window.size(), QSize(400, 300));
    QCOMPARE(window.minimumSize(), QSize(390, 250));
    // Three different values, so that swapped colour channels would fail.
    QCOMPARE(window.palette().color(QPalette::Window), QColor(10, 20, 30));
    QCOMPARE(window.font().pixelSize(), 11);
}

// The widget for each kind, placed and captioned as described, and the name
// a screen reader speaks: a field's and a drop-down's from the label above.
void WindowBaseTest::controlsOfEveryKind_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("spoken");
    // A width of -1 means that only the position is compared, so the label's size is left open. An
    // empty spoken name skips that check.
    QTest::newRow("label") << "LName" << "qt::CaptionLabel" << QRect(8, 8, -1, -1) << "";
    QTest::newRow("edit") << "EName" << "QLineEdit" << QRect(8, 24, 100, 21) << "Name";
    QTest::newRow("drop-down") << "DDArt" << "QComboBox" << QRect(116, 24, 100, 21) << "Art";
    QTest::newRow("button") << "BOk" << "QPushButton" << QRect(224, 22, 75, 25) << "";
    // A default QRect has width 0, so neither position nor size is compared for the table.
    QTest::newRow("table") << "SGListe" << "qt::TableView" << QRect() << "Liste der Proben";
}

void WindowBaseTest::controlsOfEveryKind() {
    QFETCH(QString, name);
    QFETCH(QString, widget);
    QFETCH(QRect, place);
    QFETCH(QString, spoken);
    test::DialogRecord record;
    ProbeWindow window(record);
    auto* control = window.findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
    QVERIFY(control);
    // The exact class name, namespace included, so a subclass with its own Q_OBJECT would fail
    // here.
    QCOMPARE(QString(control->metaObject()->className()), widget);
    if (place.width() > 0) QCOMPARE(control->geometry(), place);
    if (place.width() < 0) QCOMPARE(control->pos(), place.topLeft());
    if (!spoken.isEmpty()) QCOMPARE(control->accessibleName(), spoken);
    // These two texts are checked again in every row, whichever control the row names. The
    // ampersand stays in the button's text because it marks the Alt key letter.
    QCOMPARE(window.findChild<QLineEdit*>("EName")->text(), QString("Anna"));
    QCOMPARE(window.findChild<QPushButton*>("BOk")->text(), QString("&Ok"));
}

void WindowBaseTest::tabVisitsTheStopsInOrder() {
    test::DialogRecord record;
    ProbeWindow window(record);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(test::focusName(), QString("EName"));
    // Starts from EName and ends there again, which shows that Tab wraps from the last stop to the
    // first. The label is no stop.
    for (const QString& expected : {"DDArt", "BOk", "BFehler", "SGListe", "EName"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(test::focusName(), expected);
    }
}

// Enter in a field or the drop-down presses the described Enter button,
// Ctrl+C and Ctrl+V in the table their buttons; elsewhere both are the
// control's own.
void WindowBaseTest::keysPressTheDescribedButtons_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QStringList>("pressed");
    // The casts to int are needed because the type of each value must match its column's type.
    QTest::newRow("Enter in the field") << "EName" << int(Qt::Key_Return) << int(Qt::NoModifier) << QStringList{"BOk"};
    QTest::newRow("Enter in the drop-down") << "DDArt" << int(Qt::Key_Return) << int(Qt::NoModifier) << QStringList{"BOk"};
    QTest::newRow("Ctrl+C in the table") << "SGListe" << int(Qt::Key_C) << int(Qt::ControlModifier) << QStringList{"BOk"};
    QTest::newRow("Ctrl+C in the field") << "EName" << int(Qt::Key_C) << int(Qt::ControlModifier) << QStringList{};
    QTest::newRow("Ctrl+V in the table") << "SGListe" << int(Qt::Key_V) << int(Qt::ControlModifier) << QStringList{"BFehler"};
    QTest::newRow("Ctrl+V in the field") << "EName" << int(Qt::Key_V) << int(Qt::ControlModifier) << QStringList{};
    // The Enter button serves the field and the drop-down, not the table.
    QTest::newRow("Enter in the table") << "SGListe" << int(Qt::Key_Return) << int(Qt::NoModifier) << QStringList{};
}

void WindowBaseTest::keysPressTheDescribedButtons() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QStringList, pressed);
    test::DialogRecord record;
    ProbeWindow window(record);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QWidget* target = window.findChild<QWidget*>(focus);
    target->setFocus(Qt::TabFocusReason);
    // Made after the focus is set and before the key is sent, so it sees just what the key causes.
    test::ClickCounter counter(window, buttons);
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(counter.clicked(), pressed);
    // A button pressed through a key must not take the focus from the control in use.
    QCOMPARE(test::focusName(), focus);
}

// The error box's text gets its full stop; the window goes on.
void WindowBaseTest::failingHandlerShowsTheErrorBox() {
    test::DialogRecord record;
    ProbeWindow window(record);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::mouseClick(window.findChild<QPushButton*>("BFehler"), Qt::LeftButton);
    // Alt+F is the mnemonic of "&Fehler". That it works after the mouse click has already failed
    // once shows that the window still responds, hence two equal entries in the record.
    QTest::keyClick(window.findChild<QWidget*>("EName"), Qt::Key_F, Qt::AltModifier);
    QTRY_COMPARE(record.errors, (QStringList{"Die Probe ist misslungen.", "Die Probe ist misslungen."}));
}

QTEST_MAIN(WindowBaseTest)
#include "window_base_test.moc"

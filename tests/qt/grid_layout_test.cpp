// The Kreuztabelle as it opens and as it is resized: its properties, every
// control where the description puts it, the grid and its legend taking the
// room below, the starting texts and choices, the buttons that need a grid
// greyed, the tab order and the names a screen reader speaks.
#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "qt/application.h"
#include "qt/caption_label.h"
#include "grid_fixture.h"

using test::GridForm;
// The expected sizes are read from the window's own description, so a size changed there moves the
// expectations with it. What the tests write out themselves, such as the background colour, the
// font size and the starting texts, stays fixed and has to be changed by hand.
constexpr const form::WindowProperties& properties = form::gridWindow.properties;

namespace {

QRect rectOf(const form::Rect& r) { return {r.left, r.top, r.width, r.height}; }

// Labels size themselves, so only their top left is placed.
QRect placeOf(QWidget& control) {
    // QSize() is the invalid size, -1 by -1, so a label's rectangle carries a position only and
    // its size must not be compared with anything.
    return qobject_cast<QLabel*>(&control) ? QRect(control.pos(), QSize()) : control.geometry();
}

// Only the table's place depends on the client size; the other controls stay at their described
// place however large the window is. A label gets the size 0 by 0, which makes the QRect null
// whatever its position, and the caller takes that as the sign to skip the size.
QRect designedPlace(const form::Control& control, QSize client) {
    if (control.kind == form::Kind::Table) return rectOf(form::grid::regions(client.width(), client.height()).table);
    if (control.kind == form::Kind::Label) return {control.left, control.top, 0, 0};
    return {control.left, control.top, control.width, control.height};
}

// qobject_cast gives a null pointer for a widget of another class, which turns into false here; a
// subclass of the wanted class passes. A kind without a case fails, so a control of a new kind in
// the description fails the placement test until it is added here.
bool isOfKind(QWidget& control, form::Kind kind) {
    switch (kind) {
    case form::Kind::Label: return qobject_cast<qt::CaptionLabel*>(&control);
    case form::Kind::Edit: return qobject_cast<QLineEdit*>(&control);
    case form::Kind::Button: return qobject_cast<QPushButton*>(&control);
    case form::Kind::CheckBox: return qobject_cast<QCheckBox*>(&control);
    case form::Kind::DropDown: return qobject_cast<QComboBox*>(&control);
    case form::Kind::Table: return qobject_cast<qt::TableView*>(&control);
    default: return false;
    }
}

QStringList entriesOf(QComboBox& box) {
    QStringList entries;
    for (int i = 0; i < box.count(); ++i) entries << box.itemText(i);
    return entries;
}

}  // namespace

// Qt Test runs each _data slot before the test of the same name and then the test once per row.
// Every test builds its own GridForm, so focus, size and texts changed in one do not reach the
// next.
class GridLayoutTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the other slots. QTEST_MAIN has built the application object by then, so
    // qApp is valid, and the windows are all created after the application is prepared.
    void initTestCase() { qt::prepareApplication(*qApp); }

    void windowProperties();
    void everyControlWhereTheDescriptionPutsIt_data();
    void everyControlWhereTheDescriptionPutsIt();
    void startingTextsChoicesAndGreyedButtons();
    void tabVisitsTheStopsInOrderAndWraps_data();
    void tabVisitsTheStopsInOrderAndWraps();
    void screenReadersNameEveryControl_data();
    void screenReadersNameEveryControl();
};

void GridLayoutTest::windowProperties() {
    GridForm form;
    TForm4& w = form.window;
    QCOMPARE(w.objectName(), QString("Form4"));
    QCOMPARE(w.windowTitle(), QString("Kreuztabelle"));
    QCOMPARE(w.size(), QSize(properties.clientWidth, properties.clientHeight));
    QCOMPARE(w.minimumSize(), QSize(properties.minimumWidth, properties.minimumHeight));
    // Qt's default maximum is 16777215 each way, so any value above 3000 is enough to show that no
    // fixed size was set.
    QVERIFY2(w.maximumSize().width() > 3000 && w.maximumSize().height() > 3000, "the window can grow");
    QCOMPARE(w.palette().color(QPalette::Window), QColor(166, 202, 240));
    // pixelSize() gives -1 for a font set in points, so this also checks that the size was given
    // in pixels.
    QCOMPARE(w.font().pixelSize(), 11);
}

// Each control at the smallest size (and asked smaller), as it opens and
// larger; the grid and the legend in their regions, over none of the fixed
// controls.
void GridLayoutTest::everyControlWhereTheDescriptionPutsIt_data() {
    QTest::addColumn<QSize>("asked");
    QTest::addColumn<QSize>("client");
    const QSize minimum(properties.minimumWidth, properties.minimumHeight);
    const QSize opening(properties.clientWidth, properties.clientHeight);
    // resize() holds a window to its minimum size, so asking for 300 by 200 has to end at the
    // minimum; this is the one row where the two columns differ.
    QTest::newRow("smaller than the minimum") << QSize(300, 200) << minimum;
    QTest::newRow("the minimum") << minimum << minimum;
    QTest::newRow("as it opens") << opening << opening;
    QTest::newRow("large") << QSize(1500, 1000) << QSize(1500, 1000);
}

void GridLayoutTest::everyControlWhereTheDescriptionPutsIt() {
    QFETCH(QSize, asked);
    QFETCH(QSize, client);
    GridForm form;
    QVERIFY(form.showActive());
    form.window.resize(asked);
    // The window system may carry out the resize of a shown window later, so the comparison is
    // repeated while events are processed. The controls are looked at only after it holds, since
    // the table's place follows the size.
    QTRY_COMPARE(form.window.size(), client);
    for (const form::Control& control : form::gridWindow.controls) {
        // Asking for the whole list, not the first match, lets a name used twice fail as well as a
        // missing one.
        const auto found = form.window.findChildren<QWidget*>(QString::fromLatin1(control.name));
        QVERIFY2(found.size() == 1, control.name);
        QWidget& widget = *found.front();
        QVERIFY2(isOfKind(widget, control.kind) && widget.isVisible(), control.name);
        const QRect expected = designedPlace(control, client);
        const QRect actual = placeOf(widget);
        // The position counts for every control, the size only where the expected rectangle is not
        // null, which leaves out the labels. The message gives the place found, as the expected
        // one can be read in the description.
        QVERIFY2(actual.topLeft() == expected.topLeft() && (expected.isNull() || actual.size() == expected.size()),
                 qPrintable(QString("%1 at %2,%3 %4x%5").arg(control.name).arg(actual.x()).arg(actual.y())
                                .arg(actual.width()).arg(actual.height())));
    }
    QWidget& legend = form.window.legend();
    QCOMPARE(legend.geometry(), rectOf(form::grid::regions(client.width(), client.height()).legend));
    QVERIFY(legend.isVisible());
    const QRect grid = form.grid().geometry();
    for (QWidget* fixed : form.window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (fixed == &form.grid()) continue;
        // A control with a size is grown by one pixel to the right and downwards, so one that ends
        // exactly where the grid begins already counts as touching it: at least one free pixel has
        // to lie between them.
        QVERIFY2(!placeOf(*fixed).adjusted(0, 0, 1, 1).intersects(grid), qPrintable(fixed->objectName()));
    }
}

// The main window's starting texts, each axis's range, the drop-downs' entries
// at their starting choices; Kopieren and Speichern greyed, the grid empty.
void GridLayoutTest::startingTextsChoicesAndGreyedButtons() {
    // Keyed by control name. The two ranges, 0 to 100 in steps of 10, are also written out in
    // computed() in grid_view_test.cpp and have to change together with it.
    const test::Texts texts = {{"EATK", "0"},        {"EWaffe", "0"},     {"EElement", "100"},     {"EDex", "0"},
                               {"EHitrate", "95"},   {"EDEF", "0"},       {"EHP", "0"},            {"EAgi", "0"},
                               {"EEVA", "5"},        {"EZeilenVon", "0"}, {"EZeilenBis", "100"},   {"EZeilenSchritt", "10"},
                               {"ESpaltenVon", "0"}, {"ESpaltenBis", "100"}, {"ESpaltenSchritt", "10"}};
    GridForm form;
    for (auto it = texts.begin(); it != texts.end(); ++it) QCOMPARE(form.edit(qPrintable(it.key()))->text(), it.value());
    QVERIFY(!form.find<QCheckBox>("CBElementresistenz")->isChecked());
    // The entries must match in order as well as in wording, because the starting choice is
    // compared as an index into them.
    for (const form::grid::DropDownChoices& dropDown : form::grid::dropDowns) {
        QComboBox& box = *form.find<QComboBox>(dropDown.control);
        QStringList captions;
        for (const form::grid::Choice& choice : dropDown.choices) captions << QString::fromUtf8(choice.caption);
        QCOMPARE(entriesOf(box), captions);
        QCOMPARE(box.currentIndex(), int(dropDown.starting));
    }
    // The loop above only compares the window with its description; these three lines fix the
    // captions themselves, so a changed starting choice in the description is noticed too.
    QCOMPARE(form.find<QComboBox>("DDZeilen")->currentText(), QString("ATK"));
    QCOMPARE(form.find<QComboBox>("DDSpalten")->currentText(), QString("DEF"));
    QCOMPARE(form.find<QComboBox>("DDErgebnis")->currentText(), QString("Schläge"));
    const std::pair<const char*, bool> buttons[] = {{"BBerechnen", true}, {"BKopieren", false}, {"BSpeichern", false}};
    for (const auto& [name, enabled] : buttons) QVERIFY2(form.find(name)->isEnabled() == enabled, name);
    QCOMPARE(form.model().rowCount(), 0);
    QCOMPARE(form.model().columnCount(), 0);
}

// The buttons that need a grid are passed by until one is shown.
void GridLayoutTest::tabVisitsTheStopsInOrderAndWraps_data() {
    // The walk starts in EATK, so the list begins with the stop after it and ends with EATK
    // itself, which proves the wrap. That makes 23 stops with a grid and 21 before the first one.
    QTest::addColumn<bool>("withGrid");
    QTest::addColumn<QStringList>("stops");
    const QStringList fields = {"EWaffe",     "EElement",  "EDex",           "EHitrate",   "EDEF",
                                "EHP",        "EAgi",      "EEVA",           "CBElementresistenz",
                                "DDZeilen",   "EZeilenVon", "EZeilenBis",    "EZeilenSchritt", "DDErgebnis",
                                "DDSpalten",  "ESpaltenVon", "ESpaltenBis",  "ESpaltenSchritt", "BBerechnen"};
    QTest::newRow("with a grid") << true << fields + QStringList{"BKopieren", "BSpeichern", "SGKreuz", "EATK"};
    QTest::newRow("before the first grid") << false << fields + QStringList{"SGKreuz", "EATK"};
}

void GridLayoutTest::tabVisitsTheStopsInOrderAndWraps() {
    QFETCH(bool, withGrid);
    QFETCH(QStringList, stops);
    GridForm form;
    QVERIFY(form.showActive());
    QCOMPARE(test::focusName(), QString("EATK"));
    if (withGrid) {
        form.click("BBerechnen");  // the click takes the focus
        form.edit("EATK")->setFocus();
    }
    for (const QString& expected : stops) {
        // The key goes to whichever widget has the focus now, so each step builds on the one
        // before and the test ends at the first wrong stop.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(test::focusName(), expected);
    }
}

// The name spoken (a drop-down's is its choice), and the label a field or
// drop-down is related to.
void GridLayoutTest::screenReadersNameEveryControl_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("label");
    const std::tuple<const char*, const char*, QAccessible::Role, const char*> rows[] = {
        {"EATK", "ATK", QAccessible::EditableText, "LATK"},
        {"EEVA", "Ausweichrate (EVA)", QAccessible::EditableText, "Label14"},
        {"CBElementresistenz", "Elementresistenz?", QAccessible::CheckBox, ""},
        {"DDZeilen", "ATK", QAccessible::ComboBox, "LZeilen"},
        {"EZeilenVon", "Von", QAccessible::EditableText, "LZeilenVon"},
        {"ESpaltenSchritt", "Schrittweite", QAccessible::EditableText, "LSpaltenSchritt"},
        {"DDSpalten", "DEF", QAccessible::ComboBox, "LSpalten"},
        {"DDErgebnis", "Schläge", QAccessible::ComboBox, "LErgebnis"},
        {"BBerechnen", "Berechnen", QAccessible::Button, ""},
        {"BKopieren", "Kopieren", QAccessible::Button, ""},
        {"BSpeichern", "Speichern …", QAccessible::Button, ""},
        {"SGKreuz", "Kreuztabelle", QAccessible::Table, ""},
    };
    // The control's object name serves as the row's tag, and the test finds the widget by that
    // tag, so the tags must stay exact object names. The spoken names go through fromUtf8 because
    // some hold an umlaut or an ellipsis.
    for (const auto& [control, name, role, label] : rows) {
        QTest::newRow(control) << QString::fromUtf8(name) << role << QString(label);
    }
}

void GridLayoutTest::screenReadersNameEveryControl() {
    QFETCH(QString, name);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, label);
    GridForm form;
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(form.find(QTest::currentDataTag()));
    QVERIFY(control);
    QCOMPARE(control->role(), role);
    QCOMPARE(control->text(QAccessible::Name), name);
    QStringList labels;
    // Collects the object names of all labels related to the control. Comparing the whole list
    // makes a second label fail, and an empty label column demands that there is none.
    for (const auto& [other, relation] : control->relations(QAccessible::Label)) labels << other->object()->objectName();
    QCOMPARE(labels, label.isEmpty() ? QStringList{} : QStringList{label});
}

// Q_OBJECT stands in a .cpp file here, so the generated .moc has to be included after the class.
QTEST_MAIN(GridLayoutTest)
#include "grid_layout_test.moc"

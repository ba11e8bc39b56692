// The Kampftabelle as it opens and as it is resized: its properties, every
// control where the description puts it, the table taking the room below,
// the starting texts, the buttons that need a table greyed, the tab order
// and the names a screen reader speaks.
#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>

#include "qt/application.h"
#include "qt/caption_label.h"
#include "form/battle_window.h"
#include "battle_fixture.h"

using test::BattleForm;
// The layout rows read the minimum and the opening size from here, whereas windowProperties states
// 800 by 560 outright, so a new opening size in the description has to be entered there too.
constexpr const form::WindowProperties& properties = form::battleWindow.properties;

namespace {

// What the window shows of a control: labels size themselves, so only their
// top left is placed.
QRect placeOf(QWidget& control) {
    // A default QSize is -1 by -1, so a label's rectangle carries nothing but its corner and its
    // size must not be compared.
    return qobject_cast<QLabel*>(&control) ? QRect(control.pos(), QSize()) : control.geometry();
}

// The table is the one control whose place follows the client size; the others keep their
// described coordinates at any size. A label gets width and height 0, which makes the rectangle
// null and tells the caller to compare the corner alone.
QRect designedPlace(const form::Control& control, QSize client) {
    if (control.kind == form::Kind::Table) {
        const form::Rect r = form::battle::tableRegion(client.width(), client.height());
        return {r.left, r.top, r.width, r.height};
    }
    if (control.kind == form::Kind::Label) return {control.left, control.top, 0, 0};
    return {control.left, control.top, control.width, control.height};
}

// qobject_cast gives null for a widget of another class, which turns into false here. A kind
// without a case also gives false, so a new kind in the description fails the layout test until it
// is added.
bool isOfKind(QWidget& control, form::Kind kind) {
    switch (kind) {
    case form::Kind::Label: return qobject_cast<qt::CaptionLabel*>(&control);
    case form::Kind::Edit: return qobject_cast<QLineEdit*>(&control);
    case form::Kind::Button: return qobject_cast<QPushButton*>(&control);
    case form::Kind::CheckBox: return qobject_cast<QCheckBox*>(&control);
    case form::Kind::Table: return qobject_cast<qt::TableView*>(&control);
    default: return false;
    }
}

}  // namespace

// Each row builds its own BattleForm, so no size, focus or pasted table carries over to the next.
// The tests that resize the window or move the focus first wait until it is active; those that
// only read properties, texts or accessible names leave it unshown. Expected places are worked out
// from form::battleWindow, so moving a control there moves the expectation with it, while texts,
// tab stops and spoken names are written out here and have to be changed by hand.
class BattleLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qt::prepareApplication(*qApp); }

    void windowProperties();
    void everyControlWhereTheDescriptionPutsIt_data();
    void everyControlWhereTheDescriptionPutsIt();
    void startingTextsAndGreyedButtons();
    void tabVisitsTheStopsInOrderAndWraps_data();
    void tabVisitsTheStopsInOrderAndWraps();
    void screenReadersNameEveryControl_data();
    void screenReadersNameEveryControl();
};

void BattleLayoutTest::windowProperties() {
    BattleForm form;
    TForm3& w = form.window;
    QCOMPARE(w.objectName(), QString("Form3"));
    QCOMPARE(w.windowTitle(), QString("Kampftabelle"));
    QCOMPARE(w.size(), QSize(800, 560));
    QCOMPARE(w.minimumSize(), QSize(properties.minimumWidth, properties.minimumHeight));
    // A window of fixed size would have its own size as the maximum; Qt's default maximum is far
    // above 3000.
    QVERIFY2(w.maximumSize().width() > 3000 && w.maximumSize().height() > 3000, "the window can grow");
    QCOMPARE(w.palette().color(QPalette::Window), QColor(166, 202, 240));
    QCOMPARE(w.font().pixelSize(), 11);
    // Without this flag Qt delivers no drag or drop events to the window, and a dropped file would
    // go unnoticed.
    QVERIFY(w.acceptDrops());
}

// Each control at the smallest size (and asked smaller), as it opens and
// larger; the table inside the client area, over none of the fixed controls.
void BattleLayoutTest::everyControlWhereTheDescriptionPutsIt_data() {
    QTest::addColumn<QSize>("asked");
    QTest::addColumn<QSize>("client");
    const QSize minimum(properties.minimumWidth, properties.minimumHeight);
    // resize() keeps to the widget's minimum size, so asking for 300 by 200 has to end at the
    // minimum.
    QTest::newRow("smaller than the minimum") << QSize(300, 200) << minimum;
    QTest::newRow("the minimum") << minimum << minimum;
    QTest::newRow("as it opens") << QSize(properties.clientWidth, properties.clientHeight)
                                 << QSize(properties.clientWidth, properties.clientHeight);
    QTest::newRow("large") << QSize(1500, 1000) << QSize(1500, 1000);
}

void BattleLayoutTest::everyControlWhereTheDescriptionPutsIt() {
    QFETCH(QSize, asked);
    QFETCH(QSize, client);
    BattleForm form;
    QVERIFY(form.showActive());
    form.window.resize(asked);
    // The window system may carry out the resize of a shown window later, so the size is polled
    // before anything is measured.
    QTRY_COMPARE(form.window.size(), client);
    for (const form::Control& control : form::battleWindow.controls) {
        // Collects all matches instead of taking the first, so a name used twice fails just as a
        // missing one does.
        const auto found = form.window.findChildren<QWidget*>(QString::fromLatin1(control.name));
        QVERIFY2(found.size() == 1, control.name);
        QWidget& widget = *found.front();
        QVERIFY2(isOfKind(widget, control.kind) && widget.isVisible(), control.name);
        const QRect expected = designedPlace(control, client);
        const QRect actual = placeOf(widget);
        // The size counts only where the expected rectangle is not null, that is for everything
        // but labels.
        QVERIFY2(actual.topLeft() == expected.topLeft() && (expected.isNull() || actual.size() == expected.size()),
                 qPrintable(QString("%1 at %2,%3 %4x%5").arg(control.name).arg(actual.x()).arg(actual.y())
                                .arg(actual.width()).arg(actual.height())));
    }
    const QRect table = form.table().geometry();
    QVERIFY(form.window.rect().contains(table));
    // Direct children only: the table's header, viewport and scroll bars are widgets too, but lie
    // inside the table and have positions relative to their own parent.
    for (QWidget* fixed : form.window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (fixed == &form.table()) continue;
        QVERIFY2(!placeOf(*fixed).adjusted(0, 0, 1, 1).intersects(table), qPrintable(fixed->objectName()));
    }
}

// The main window's starting texts; Einfügen and Öffnen … ready, the rest
// greyed; the table empty.
void BattleLayoutTest::startingTextsAndGreyedButtons() {
    const test::Texts texts = {{"EATK", "0"}, {"EWaffe", "0"}, {"EElement", "100"}, {"EDex", "0"}, {"EHitrate", "95"},
                               {"EDEF", "0"}, {"EHP", "0"},    {"EAgi", "0"},       {"EEVA", "5"}};
    BattleForm form;
    for (auto it = texts.begin(); it != texts.end(); ++it) QCOMPARE(form.edit(qPrintable(it.key()))->text(), it.value());
    QVERIFY(!form.find<QCheckBox>("CBElementresistenz")->isChecked());
    const std::pair<const char*, bool> buttons[] = {
        {"BEinfuegen", true}, {"BOeffnen", true}, {"BBerechnen", false}, {"BKopieren", false}, {"BSpeichern", false}};
    // The name is passed as the failure message, as the line alone would not tell which of the
    // five buttons is wrong.
    for (const auto& [name, enabled] : buttons) QVERIFY2(form.find(name)->isEnabled() == enabled, name);
    QCOMPARE(form.model().rowCount(), 0);
}

// The buttons that need a table are passed by until one is shown.
void BattleLayoutTest::tabVisitsTheStopsInOrderAndWraps_data() {
    QTest::addColumn<bool>("withTable");
    QTest::addColumn<QStringList>("stops");
    const QStringList fields = {"EWaffe", "EElement", "EDex", "EHitrate", "EDEF", "EHP", "EAgi", "EEVA",
                                "CBElementresistenz", "BEinfuegen", "BOeffnen"};
    // The list starts after EATK, where the focus begins, and ends with EATK, which proves the
    // wrap: 16 steps with a table, 13 without. The step from SGKampf to EATK needs Tab to leave
    // the table, where a QTableView by default moves from cell to cell.
    QTest::newRow("with a table") << true
                                  << fields + QStringList{"BBerechnen", "BKopieren", "BSpeichern", "SGKampf", "EATK"};
    QTest::newRow("before the first table") << false << fields + QStringList{"SGKampf", "EATK"};
}

void BattleLayoutTest::tabVisitsTheStopsInOrderAndWraps() {
    QFETCH(bool, withTable);
    QFETCH(QStringList, stops);
    BattleForm form;
    QVERIFY(form.showActive());
    QCOMPARE(test::focusName(), QString("EATK"));
    if (withTable) {
        QGuiApplication::clipboard()->setText(test::enemies);
        form.click("BEinfuegen");  // the click takes the focus
        // From BEinfuegen the first Tab would reach BOeffnen instead of EWaffe, the first stop
        // listed.
        form.edit("EATK")->setFocus();
    }
    for (const QString& expected : stops) {
        // Sent to whatever holds the focus now, so each step starts where the last one ended.
        // QCOMPARE returns at the first wrong stop, and the later ones are not tried.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(test::focusName(), expected);
    }
}

// The name spoken, and the label a field is related to.
void BattleLayoutTest::screenReadersNameEveryControl_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("label");
    // Object name, spoken name, role and related label. The label stays empty for controls that no
    // separate label names, such as the buttons and the check box.
    const std::tuple<const char*, const char*, QAccessible::Role, const char*> rows[] = {
        {"EATK", "ATK", QAccessible::EditableText, "LATK"},
        {"EHitrate", "Hit-Rate (Waffe)", QAccessible::EditableText, "Label13"},
        {"EDEF", "DEF", QAccessible::EditableText, "LDEF"},
        {"EEVA", "Ausweichrate (EVA)", QAccessible::EditableText, "Label14"},
        {"CBElementresistenz", "Elementresistenz?", QAccessible::CheckBox, ""},
        {"BEinfuegen", "Einfügen", QAccessible::Button, ""},
        {"BOeffnen", "Öffnen …", QAccessible::Button, ""},
        {"BBerechnen", "Berechnen", QAccessible::Button, ""},
        {"BKopieren", "Kopieren", QAccessible::Button, ""},
        {"BSpeichern", "Speichern …", QAccessible::Button, ""},
        {"SGKampf", "Tabelle der Kämpfe", QAccessible::Table, ""},
    };
    for (const auto& [control, name, role, label] : rows) {
        // The row's tag is the control's object name; the test looks the control up by it, so a
        // tag cannot be reworded freely.
        QTest::newRow(control) << QString::fromUtf8(name) << role << QString(label);
    }
}

void BattleLayoutTest::screenReadersNameEveryControl() {
    QFETCH(QString, name);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, label);
    BattleForm form;
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(form.find(QTest::currentDataTag()));
    QVERIFY(control);
    QCOMPARE(control->role(), role);
    QCOMPARE(control->text(QAccessible::Name), name);
    QStringList labels;
    // Each relation pairs an interface with the kind of relation; for Label the interface is the
    // one that labels this control. All are collected, so a second label on a field fails as well
    // as a missing one.
    for (const auto& [other, relation] : control->relations(QAccessible::Label)) labels << other->object()->objectName();
    QCOMPARE(labels, label.isEmpty() ? QStringList{} : QStringList{label});
}

QTEST_MAIN(BattleLayoutTest)
#include "battle_layout_test.moc"

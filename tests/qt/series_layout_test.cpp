// The series window as it opens and as it is resized: its properties, every
// control where the description puts it, the table and the chart taking the
// room below, the starting texts and choices, the tab order and the names a
// screen reader speaks.
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTest>

#include "qt/application.h"
#include "qt/caption_label.h"
#include "form/series_window.h"
#include "series_fixture.h"

using test::SeriesForm;
namespace series = form::series;
// The same description the window's controls are checked against below, so sizes taken from here
// follow a change in it, while the figures written out in windowProperties() do not.
constexpr const form::WindowProperties& properties = form::seriesWindow.properties;

namespace {

QRect asRect(const form::Rect& r) { return {r.left, r.top, r.width, r.height}; }

// What the window shows of a control: labels size themselves, so only their
// top left is placed.
QRect placeOf(QWidget& control) {
    // A default QSize is invalid, not zero: its width and height are -1. Such a rectangle is good
    // for its top left only.
    return qobject_cast<QLabel*>(&control) ? QRect(control.pos(), QSize()) : control.geometry();
}

// Only the table and the chart depend on the client size; their places are worked out anew from
// it. The other controls keep their described place at every size.
QRect designedPlace(const form::Control& control, QSize client) {
    const series::Regions regions = series::regions(client.width(), client.height());
    switch (control.kind) {
    case form::Kind::Table: return asRect(regions.table);
    case form::Kind::Chart: return asRect(regions.chart);
    // The zero size makes the rectangle null, which is how the comparison later knows to check the
    // position alone.
    case form::Kind::Label: return {control.left, control.top, 0, 0};
    default: return {control.left, control.top, control.width, control.height};
    }
}

// Judges by the widget's real class, and the first match wins. A label must be the program's own
// CaptionLabel; a plain QLabel falls through to "other" and fails the comparison with
// expectedKind().
QString kindOf(QWidget& control) {
    if (qobject_cast<qt::CaptionLabel*>(&control)) return "label";
    if (qobject_cast<QLineEdit*>(&control)) return "edit";
    if (qobject_cast<QPushButton*>(&control)) return "button";
    if (qobject_cast<QCheckBox*>(&control)) return "check box";
    if (qobject_cast<QComboBox*>(&control)) return "drop-down";
    if (qobject_cast<qt::TableView*>(&control)) return "table";
    if (qobject_cast<qt::ChartView*>(&control)) return "chart";
    return "other";
}

QString expectedKind(form::Kind kind) {
    switch (kind) {
    case form::Kind::Label: return "label";
    case form::Kind::Edit: return "edit";
    case form::Kind::Button: return "button";
    case form::Kind::CheckBox: return "check box";
    case form::Kind::DropDown: return "drop-down";
    case form::Kind::Table: return "table";
    case form::Kind::Chart: return "chart";
    }
    // Reached only by a kind the switch does not list. The empty text equals no answer of
    // kindOf(), so a new kind fails the test until it is added to both functions.
    return {};
}

}  // namespace

// Each test builds its own SeriesForm, so sizes, rows and focus left by one do not reach the next.
class SeriesLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qt::prepareApplication(*qApp); }

    void windowProperties();
    void everyControlWhereTheDescriptionPutsIt_data();
    void everyControlWhereTheDescriptionPutsIt();
    void tableAndChartTakeTheRoomWithoutOverlapping_data();
    void tableAndChartTakeTheRoomWithoutOverlapping();
    void startingTextsAndChoices();
    void tabVisitsTheStopsInOrderAndWraps_data();
    void tabVisitsTheStopsInOrderAndWraps();
    void screenReadersNameEveryControl_data();
    void screenReadersNameEveryControl();
};

void SeriesLayoutTest::windowProperties() {
    SeriesForm form;
    TForm2& w = form.window;
    QCOMPARE(w.objectName(), QString("Form2"));
    QCOMPARE(w.windowTitle(), QString("Werteverlauf"));
    QCOMPARE(w.size(), QSize(800, 620));
    QCOMPARE(w.minimumSize(), QSize(properties.minimumWidth, properties.minimumHeight));
    // Qt's maximum for a widget without a limit is 16777215 each way, whereas a window of fixed
    // size would report 800 x 620 here.
    QVERIFY2(w.maximumSize().width() > 3000 && w.maximumSize().height() > 3000, "the window can grow");
    QVERIFY(w.autoFillBackground());
    QCOMPARE(w.palette().color(QPalette::Window), QColor(166, 202, 240));
    QCOMPARE(w.font().pixelSize(), 11);
    // QFontInfo tells which font is really used, not which was asked for, so a silent substitute
    // for a font that is not installed shows up here.
    QCOMPARE(QFontInfo(w.font()).family(), QString("Liberation Sans"));
}

// Each control at the smallest size, as it opens and at a larger size.
void SeriesLayoutTest::everyControlWhereTheDescriptionPutsIt_data() {
    QTest::addColumn<QSize>("client");
    const QSize sizes[] = {
        {properties.minimumWidth, properties.minimumHeight},
        {properties.clientWidth, properties.clientHeight},
        {1500, 1000},
    };
    for (const QSize& size : sizes) {
        // The row is named after its size, for example "1500x1000", so a failure tells at which
        // size it happened.
        QTest::addRow("%dx%d", size.width(), size.height()) << size;
    }
}

void SeriesLayoutTest::everyControlWhereTheDescriptionPutsIt() {
    QFETCH(QSize, client);
    SeriesForm form;
    QVERIFY(form.showActive());
    form.window.resize(client);
    // The window system may apply a resize later, so the places are read only once the size has
    // arrived.
    QTRY_COMPARE(form.window.size(), client);
    for (const form::Control& control : form::seriesWindow.controls) {
        // Searching for all children of that name, not just the first, makes a doubled name fail
        // as well as a missing one.
        const auto found = form.window.findChildren<QWidget*>(QString::fromLatin1(control.name));
        QVERIFY2(found.size() == 1, control.name);
        QWidget& widget = *found.front();
        QCOMPARE(kindOf(widget), expectedKind(control.kind));
        QVERIFY2(widget.isVisible(), control.name);
        const QRect expected = designedPlace(control, client);
        const QRect actual = placeOf(widget);
        // For a label the expected rectangle is null, so its size is left out. For the others both
        // position and size must match to the pixel.
        QVERIFY2(actual.topLeft() == expected.topLeft() && (expected.isNull() || actual.size() == expected.size()),
                 qPrintable(QString("%1 at %2,%3 %4x%5").arg(control.name).arg(actual.x()).arg(actual.y())
                                .arg(actual.width()).arg(actual.height())));
    }
}

// Not smaller than the minimum; the table above the chart, neither over the
// fixed controls nor over each other, both inside the client area, and the
// chart the larger.
void SeriesLayoutTest::tableAndChartTakeTheRoomWithoutOverlapping_data() {
    // The size asked for and the size the window must end up with. They differ only in the first
    // row, where Qt holds 300 x 200 up to the minimum size.
    QTest::addColumn<QSize>("asked");
    QTest::addColumn<QSize>("client");
    const QSize minimum(properties.minimumWidth, properties.minimumHeight);
    QTest::newRow("smaller than the minimum") << QSize(300, 200) << minimum;
    QTest::newRow("the minimum") << minimum << minimum;
    QTest::newRow("wide and low") << QSize(1800, minimum.height()) << QSize(1800, minimum.height());
    QTest::newRow("large") << QSize(1200, 1100) << QSize(1200, 1100);
}

void SeriesLayoutTest::tableAndChartTakeTheRoomWithoutOverlapping() {
    QFETCH(QSize, asked);
    QFETCH(QSize, client);
    SeriesForm form;
    QVERIFY(form.showActive());
    form.window.resize(asked);
    QTRY_COMPARE(form.window.size(), client);
    const QRect table = form.table().geometry();
    const QRect chart = form.chart().geometry();
    const QRect area = form.window.rect();
    QVERIFY(area.contains(table) && area.contains(chart));
    // QRect::bottom() is the last row inside the rectangle, top + height - 1. A table at 200 with
    // height 100 ends at 299, so a chart starting at 300 touches it and still passes.
    QVERIFY(table.bottom() < chart.top());
    QVERIFY(chart.height() > table.height());
    // Both values are last rows inside their rectangles, so the difference is the number of free
    // rows: an area ending at 619 and a chart ending at 609 leave 10.
    QCOMPARE(area.bottom() - chart.bottom(), series::margin);
    // Direct children only: the inner widgets of the table and the drop-down have positions
    // relative to their own parent and could not be compared with the table's place.
    for (QWidget* fixed : form.window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (fixed == &form.table() || fixed == &form.chart()) continue;
        // The extra pixel at the right and bottom makes a sized control that merely touches the
        // table count as overlapping: one covering columns 10 to 19 is taken as reaching 20.
        QVERIFY2(!placeOf(*fixed).adjusted(0, 0, 1, 1).intersects(table), qPrintable(fixed->objectName()));
    }
}

void SeriesLayoutTest::startingTextsAndChoices() {
    // The last three entries give 11 rows at the first Berechnen, a count the keyboard tests rely
    // on.
    const test::Texts texts = {
        {"EATK", "0"}, {"EWaffe", "0"}, {"EElement", "100"}, {"EDex", "0"}, {"EHitrate", "95"}, {"EDEF", "0"},
        {"EHP", "0"}, {"EAgi", "0"}, {"EEVA", "5"}, {"EVon", "0"}, {"EBis", "100"}, {"ESchritt", "10"},
    };
    SeriesForm form;
    for (auto it = texts.begin(); it != texts.end(); ++it) QCOMPARE(form.edit(qPrintable(it.key()))->text(), it.value());
    QVERIFY(!form.find<QCheckBox>("CBElementresistenz")->isChecked());
    auto* list = form.find<QComboBox>("DDFeld");
    QStringList choices;
    for (int i = 0; i < list->count(); ++i) choices << list->itemText(i);
    // The parentheses around the list are needed, because the preprocessor would otherwise take
    // its commas as separators between macro arguments.
    QCOMPARE(choices, (QStringList{"ATK", "Waffe", "Elementresistenz", "TEM (Dex)", "Hit-Rate (Waffe)", "DEF", "HP",
                                   "Tem (Agi)", "Ausweichrate (EVA)"}));
    QCOMPARE(list->currentText(), QString("ATK"));
    // With typing ruled out, the field to vary can only be one of the listed choices.
    QVERIFY(!list->isEditable());
    QCOMPARE(form.model().rowCount(), 0);
}

// Kopieren and Speichern are greyed until there are rows, and Tab passes
// them by.
void SeriesLayoutTest::tabVisitsTheStopsInOrderAndWraps_data() {
    QTest::addColumn<bool>("withRows");
    QTest::addColumn<QStringList>("stops");
    // The list starts with the stop after EATK, because the focus begins there. EATK at the very
    // end is the wrap back to the start.
    const QStringList before = {"EWaffe", "EElement", "EDex", "EHitrate", "EDEF", "EHP", "EAgi", "EEVA",
                                "CBElementresistenz", "DDFeld", "EVon", "EBis", "ESchritt", "BBerechnen"};
    QTest::newRow("with rows") << true << before + QStringList{"BKopieren", "BSpeichern", "SGVerlauf", "EATK"};
    QTest::newRow("before the first rows") << false << before + QStringList{"SGVerlauf", "EATK"};
}

void SeriesLayoutTest::tabVisitsTheStopsInOrderAndWraps() {
    QFETCH(bool, withRows);
    QFETCH(QStringList, stops);
    SeriesForm form;
    QVERIFY(form.showActive());
    QCOMPARE(test::focusName(), QString("EATK"));
    if (withRows) {
        form.pressBerechnen();  // the click takes the focus
        form.edit("EATK")->setFocus();
    }
    for (const QString& expected : stops) {
        // The key goes to whichever control has the focus by now, so each step builds on the one
        // before. In the table, Tab must leave it rather than move to the next cell.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(test::focusName(), expected);
    }
}

// The name spoken, and the label a field is related to. On Linux the
// toolkit speaks a drop-down by its chosen text and its label by the relation.
void SeriesLayoutTest::screenReadersNameEveryControl_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("label");
    // The first column is the control's object name and becomes the row's name, by which the test
    // finds the control again. An empty last column means that no label may be related to it.
    const std::tuple<const char*, const char*, QAccessible::Role, const char*> rows[] = {
        {"EATK", "ATK", QAccessible::EditableText, "LATK"},
        {"EDex", "TEM (Dex)", QAccessible::EditableText, "Label11"},
        {"EEVA", "Ausweichrate (EVA)", QAccessible::EditableText, "Label14"},
        {"DDFeld", "ATK", QAccessible::ComboBox, "LFeld"},
        {"EVon", "Von", QAccessible::EditableText, "LVon"},
        {"EBis", "Bis", QAccessible::EditableText, "LBis"},
        {"ESchritt", "Schrittweite", QAccessible::EditableText, "LSchritt"},
        {"CBElementresistenz", "Elementresistenz?", QAccessible::CheckBox, ""},
        {"BBerechnen", "Berechnen", QAccessible::Button, ""},
        {"BKopieren", "Kopieren", QAccessible::Button, ""},
        {"BSpeichern", "Speichern …", QAccessible::Button, ""},
        {"SGVerlauf", "Tabelle des Werteverlaufs", QAccessible::Table, ""},
        {"PBVerlauf", "Diagramm des Werteverlaufs", QAccessible::Client, ""},
    };
    for (const auto& [control, name, role, label] : rows) {
        QTest::newRow(control) << QString::fromUtf8(name) << role << QString(label);
    }
}

void SeriesLayoutTest::screenReadersNameEveryControl() {
    QFETCH(QString, name);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, label);
    SeriesForm form;
    // Qt creates the interface on request, so the window need not be shown. It stays owned by Qt
    // and must not be deleted here.
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(form.find(QTest::currentDataTag()));
    QVERIFY(control);
    QCOMPARE(control->role(), role);
    QCOMPARE(control->text(QAccessible::Name), name);
    QStringList labels;
    for (const auto& [other, relation] : control->relations(QAccessible::Label)) labels << other->object()->objectName();
    // Comparing whole lists makes a second label fail as well as a missing or wrong one.
    QCOMPARE(labels, label.isEmpty() ? QStringList{} : QStringList{label});
}

QTEST_MAIN(SeriesLayoutTest)
#include "series_layout_test.moc"

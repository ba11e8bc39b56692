// The Kreuztabelle's grid as the toolkit shows it: filled as the core
// computes it, with both headers kept in view while it scrolls; its colours
// painted where the rules put them (and plain under forced colours), the
// legend too; a failing cell's text as its tooltip and description, each
// cell read with its headers; a refusal in its box; Kopieren through the
// real clipboard, Speichern … to a real file and to one that cannot be
// written.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include "qt/application.h"
#include "calc/grid_colours.h"
#include "grid_fixture.h"

using test::GridForm;
using test::Texts;

namespace {

// The position of a name in calc::fieldNames is the value of its calc::Field, so the index found
// is cast directly. The match is exact, including case. qFatal ends the whole run, which is why
// nothing is returned after it: a misspelt name in the test data does not pass as some other
// field.
calc::Field fieldNamed(const QString& name) {
    for (std::size_t i = 0; i < calc::fieldCount; ++i) {
        // The name is converted by pointer and length, so it need not end in a null character.
        if (name == QString::fromLatin1(calc::fieldNames[i].data(), qsizetype(calc::fieldNames[i].size()))) {
            return calc::Field(i);
        }
    }
    qFatal("no field %s", qPrintable(name));
}

// What the core computes for those texts and choices, typed into a window
// that starts as the Kreuztabelle does.
calc::Grid computed(const Texts& texts, const QString& rows, const QString& columns, const QString& result, bool ticked) {
    calc::GridInputs inputs = calc::startingGridInputs(U',');
    // The same ranges that the window's fields start with, 0 to 100 in steps of 10; a range field
    // missing from the texts keeps these values, as it does in the window.
    inputs.rows = {"0", "100", "10"};
    inputs.columns = {"0", "100", "10"};
    // Pairs the end of a field's name with the member it fills: "EZeilenBis" sets rows.to,
    // "ESpaltenSchritt" sets columns.step.
    const std::pair<const char*, std::string calc::GridRange::*> ranges[] = {
        {"Von", &calc::GridRange::from}, {"Bis", &calc::GridRange::to}, {"Schritt", &calc::GridRange::step}};
    for (auto it = texts.begin(); it != texts.end(); ++it) {
        const std::string text = qt::toUtf8(it.value());
        bool range = false;
        for (const auto& [suffix, member] : ranges) {
            // The comma operator keeps both assignments under the if without braces. The flag then
            // holds range fields back from the lookup below.
            if (it.key() == QString("EZeilen") + suffix) inputs.rows.*member = text, range = true;
            if (it.key() == QString("ESpalten") + suffix) inputs.columns.*member = text, range = true;
        }
        // Any other key has to be a name in calc::fieldNames, such as "EATK"; an unknown one stops
        // the run in fieldNamed().
        if (!range) inputs.matchup.text(fieldNamed(it.key())) = text;
    }
    inputs.matchup.elementResistanceTicked = ticked;
    inputs.rowField = fieldNamed(rows);
    inputs.columnField = fieldNamed(columns);
    inputs.result = fieldNamed(result);
    return calc::computeGrid(inputs);
}

QStringList headers(const qt::TableModel& model, Qt::Orientation orientation) {
    QStringList texts;
    const int count = orientation == Qt::Horizontal ? model.columnCount() : model.rowCount();
    for (int i = 0; i < count; ++i) texts << model.headerData(i, orientation, Qt::DisplayRole).toString();
    return texts;
}

QStringList strings(const std::vector<std::string>& texts) {
    QStringList list;
    for (const std::string& text : texts) list << qt::fromUtf8(text);
    return list;
}

QColor colour(form::Rgb rgb) { return {rgb.red, rgb.green, rgb.blue}; }

// A cell's background where its text never reaches: just inside its top left.
QColor pixelOfCell(qt::TableView& view, const QImage& shot, int row, int column) {
    // visualRect() gives viewport coordinates for the current scroll position. The shot must
    // therefore be a grab of the viewport taken since the last scroll, and the cell must lie in
    // view.
    const QRect cell = view.visualRect(view.model()->index(row, column));
    return shot.pixelColor(cell.topLeft() + QPoint(2, 2));
}

// Ticked runs of Trefferwahrscheinlichkeit: TEM (Dex) 0 divides 0 by 0 in
// the first row.
const Texts dexAgainstAgi = {{"EZeilenVon", "0"}, {"EZeilenBis", "40"}, {"EZeilenSchritt", "20"},
                             {"ESpaltenVon", "0"}, {"ESpaltenBis", "30"}, {"ESpaltenSchritt", "15"}};

}  // namespace

// Each test has its own GridForm, whose record collects the notices and errors shown and whose
// save holds the path for the save dialog and counts how often it was asked. The clipboard and the
// application's palette are shared by all tests, so a test that uses them first sets a known text
// or puts the palette back.
class GridViewTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qt::prepareApplication(*qApp); }

    void gridShowsWhatTheCoreComputes_data();
    void gridShowsWhatTheCoreComputes();
    void refusalsInTheirBoxesKeepTheGrid_data();
    void refusalsInTheirBoxesKeepTheGrid();
    void headersStayInViewWhileItScrolls();
    void coloursPaintedWhereTheRulesSay();
    void forcedColoursArePlain();
    void systemColoursChangedShowsTheGridAgain();
    void failingCellTellsWhyAndCellsAreReadWithTheirHeaders();
    void kopierenPutsTheGridOnTheClipboard();
    void speichernWritesTheCsv();
    void unwritablePathGivesTheSeriesMessage();
};

// The field columns hold names that serve twice: the drop-downs are set by them and fieldNamed()
// looks them up for the expected grid.
void GridViewTest::gridShowsWhatTheCoreComputes_data() {
    QTest::addColumn<Texts>("texts");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("corner");
    QTest::newRow("ATK against DEF, Schläge") << test::atkAgainstDef << "EATK" << "EDEF" << "ESchlaege" << false
                                              << "ATK \\ DEF";
    QTest::newRow("TEM against Agi, hit chance, one row failing")
        << dexAgainstAgi << "EDex" << "EAgi" << "ETrefferwahrscheinlichkeit" << false << "TEM (Dex) \\ Tem (Agi)";
    // A copy of the shared texts in which the inserted entries replace those with the same key.
    // The rows run from 0,5 to 2 in steps of 0,25, which makes seven.
    Texts element = test::atkAgainstDef;
    element.insert({{"EZeilenVon", "0,5"}, {"EZeilenSchritt", "0,25"}, {"EZeilenBis", "2"}, {"EATK", "120"}});
    QTest::newRow("element against HP, decimal comma, ticked")
        << element << "EElement" << "EHP" << "ESchadenEle" << true << "Elementresistenz \\ HP";
}

void GridViewTest::gridShowsWhatTheCoreComputes() {
    QFETCH(Texts, texts);
    QFETCH(QString, rows);
    QFETCH(QString, columns);
    QFETCH(QString, result);
    QFETCH(bool, ticked);
    QFETCH(QString, corner);
    GridForm form;
    // The choices and the tick come before berechnen(), since the grid read below is the one that
    // call produces.
    form.choose("DDZeilen", qt::toUtf8(rows));
    form.choose("DDSpalten", qt::toUtf8(columns));
    form.choose("DDErgebnis", qt::toUtf8(result));
    form.find<QCheckBox>("CBElementresistenz")->setChecked(ticked);
    form.berechnen(texts);
    // A refusal would leave the window without the new grid, so the absence of messages is checked
    // before any cell is compared.
    QCOMPARE(form.record.notices, QStringList{});
    QCOMPARE(form.record.errors, QStringList{});

    const calc::Grid expected = computed(texts, rows, columns, result, ticked);
    const qt::TableModel& model = form.model();
    // Guards the loops below, which would compare nothing in an empty grid. The header comparisons
    // that follow then tie the model's row and column counts to the expected ones.
    QVERIFY(expected.rowCount() > 1 && expected.columnCount() > 1);
    QCOMPARE(headers(model, Qt::Vertical), strings(expected.rowHeaders));
    QCOMPARE(headers(model, Qt::Horizontal), strings(expected.columnHeaders));
    QCOMPARE(form.grid().corner().accessibleName(), corner);
    for (int r = 0; r < model.rowCount(); ++r) {
        for (int c = 0; c < model.columnCount(); ++c) {
            const QModelIndex index = model.index(r, c);
            QCOMPARE(index.data().toString(), qt::fromUtf8(expected.cell(std::size_t(r), std::size_t(c)).text));
            // The role's value can hold vertical alignment bits too, so only the horizontal part
            // is compared.
            QCOMPARE(Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
            // Even columns, each cell's whole text in view.
            QCOMPARE(form.grid().columnWidth(c), form.grid().columnWidth(0));
            // Strictly smaller, so at least one pixel is left over beside the text.
            QVERIFY(form.grid().sizeHintForIndex(index).width() < form.grid().columnWidth(c));
        }
    }
    // isHidden() asks whether the header itself was hidden; isVisible() would also need the window
    // on the screen, and this test does not call showActive().
    QVERIFY(!form.grid().verticalHeader()->isHidden());
    for (const char* button : {"BKopieren", "BSpeichern"}) QVERIFY(form.find(button)->isEnabled());
}

// The notice or the error box; the grid as it was, the fields as typed.
void GridViewTest::refusalsInTheirBoxesKeepTheGrid_data() {
    QTest::addColumn<Texts>("texts");
    QTest::addColumn<bool>("sameField");
    QTest::addColumn<QStringList>("notices");
    QTest::addColumn<QStringList>("errors");
    // The expected notices come from calc::gridNotice(), so these rows check which refusal is
    // reported and in which box, not the wording.
    calc::GridRefusal same{calc::GridRefusal::Kind::sameField};
    QTest::newRow("the same field on both axes")
        << Texts{} << true << QStringList{qt::fromUtf8(calc::gridNotice(same))} << QStringList{};
    calc::GridRefusal tooMany{calc::GridRefusal::Kind::range, calc::GridAxis::columns,
                              {calc::SeriesRefusal::Kind::tooManyRows, calc::maxGridColumns}};
    // Columns from 0 to 1000 in steps of 1 would be 1001, more than calc::maxGridColumns allows.
    QTest::newRow("too many columns") << Texts{{"ESpaltenBis", "1000"}, {"ESpaltenSchritt", "1"}} << false
                                      << QStringList{qt::fromUtf8(calc::gridNotice(tooMany))} << QStringList{};
    // Text that is no number goes to the error box instead of the notice box, and the message
    // repeats it as typed. The wording is written out here, so a change to it fails this row.
    QTest::newRow("letters in Von") << Texts{{"EZeilenVon", "zwölf"}} << false << QStringList{}
                                    << QStringList{"'zwölf' ist kein gültiger Gleitkommawert."};
}

void GridViewTest::refusalsInTheirBoxesKeepTheGrid() {
    QFETCH(Texts, texts);
    QFETCH(bool, sameField);
    QFETCH(QStringList, notices);
    QFETCH(QStringList, errors);
    GridForm form;
    form.berechnen(test::atkAgainstDef);
    // Row 3 and column 4 stand for ATK 30 and DEF 40; this cell is the sample that shows the first
    // grid is still there after the refusal.
    const QString before = form.model().index(3, 4).data().toString();
    // The rows start with ATK chosen, so choosing EATK for the columns as well puts the same field
    // on both axes.
    if (sameField) form.choose("DDSpalten", "EATK");
    form.berechnen(texts);
    QCOMPARE(form.record.notices, notices);
    QCOMPARE(form.record.errors, errors);
    // 0 to 100 in steps of 10 with both ends included gives 11 rows, those of the first grid.
    QCOMPARE(form.model().rowCount(), 11);
    QCOMPARE(form.model().index(3, 4).data().toString(), before);
    for (auto it = texts.begin(); it != texts.end(); ++it) QCOMPARE(form.edit(qPrintable(it.key()))->text(), it.value());
}

// Scrolled to the far corner, the headers are where they were and name the
// row and the column of the cell in view beside them.
void GridViewTest::headersStayInViewWhileItScrolls() {
    GridForm form;
    QVERIFY(form.showActive());
    // 0 to 200 in steps of 5 gives 41 rows and 41 columns, so index 40 is the last of each and its
    // header reads 200.
    form.berechnen({{"EZeilenBis", "200"}, {"EZeilenSchritt", "5"}, {"ESpaltenBis", "200"}, {"ESpaltenSchritt", "5"}});
    qt::TableView& view = form.grid();
    QHeaderView& top = *view.horizontalHeader();
    QHeaderView& left = *view.verticalHeader();
    const QRect topPlace = top.geometry();
    const QRect leftPlace = left.geometry();
    const QModelIndex far = form.model().index(40, 40);
    view.scrollTo(far);
    // Both bars must have moved, otherwise unchanged header positions would prove nothing.
    QVERIFY(view.verticalScrollBar()->value() > 0 && view.horizontalScrollBar()->value() > 0);
    QCOMPARE(top.geometry(), topPlace);
    QCOMPARE(left.geometry(), leftPlace);
    QVERIFY(top.isVisible() && left.isVisible());
    const QRect cell = view.visualRect(far);
    QVERIFY(view.viewport()->rect().contains(cell));
    // Each header scrolls along with the viewport in its own direction, so the middle of the cell,
    // in viewport coordinates, must fall on the header section with the same index.
    QCOMPARE(top.logicalIndexAt(cell.center().x()), 40);
    QCOMPARE(left.logicalIndexAt(cell.center().y()), 40);
    QCOMPARE(form.model().headerData(40, Qt::Vertical, Qt::DisplayRole).toString(), QString("200"));
    // The geometries are all in the view's coordinates. The row header may reach the viewport's
    // first pixel column but not go past it; the next line asks the same of the column header and
    // the first pixel row.
    QVERIFY(leftPlace.right() < view.viewport()->geometry().left() + 1);
    QVERIFY(topPlace.bottom() < view.viewport()->geometry().top() + 1);
}

// Each cell's background and text colour as the rules give them, painted;
// the legend's bands along its bar and its special colours' swatches.
void GridViewTest::coloursPaintedWhereTheRulesSay() {
    GridForm form;
    QVERIFY(form.showActive());
    form.berechnen(test::atkAgainstDef);
    const calc::Grid& grid = form.window.handlers().grid();
    // Worked out here from the shown grid with the colour mode fixed, so the painted pixels are
    // compared with the rules and not with what the model says about itself.
    const form::heat::HeatMap colours = calc::gridColours(grid, form::heat::Mode::colours);
    qt::TableView& view = form.grid();
    const QImage shot = view.viewport()->grab().toImage();
    int sampled = 0;
    for (int r = 0; r < form.model().rowCount(); ++r) {
        for (int c = 0; c < form.model().columnCount(); ++c) {
            // The shot holds only what was in view when it was taken, so cells that are cut off or
            // scrolled away are left out.
            if (!view.viewport()->rect().contains(view.visualRect(form.model().index(r, c)))) continue;
            // The colours are stored row by row: with 11 columns, row 2 and column 3 are at 2 * 11
            // + 3 = 25.
            const form::heat::CellColours& cell = colours.cells[std::size_t(r) * grid.columnCount() + std::size_t(c)];
            QVERIFY(cell.painted);
            QCOMPARE(pixelOfCell(view, shot, r, c), colour(cell.background));
            QCOMPARE(form.model().index(r, c).data(Qt::ForegroundRole).value<QColor>(), colour(cell.text));
            ++sampled;
        }
    }
    // Of the 121 cells more than 20 must have been in view, so that a tiny viewport cannot let the
    // loop pass almost unchecked.
    QVERIFY(sampled > 20);
    // DEF 100 against ATK 0 and Waffe 35 leaves no damage.
    const QModelIndex unbeatable = form.model().index(0, 10);
    QCOMPARE(unbeatable.data().toString(), QString("Unbesiegbar!"));
    // The far column may have been out of view, so the cell is scrolled to and a new shot taken;
    // the first one shows the old scroll position.
    view.scrollTo(unbeatable);
    QCOMPARE(pixelOfCell(view, view.viewport()->grab().toImage(), 0, 10), colour(form::heat::unbeatableSwatch.colour));

    qt::HeatLegend& legend = form.window.legend();
    const QImage key = legend.grab().toImage();
    const form::heat::Legend& expected = colours.legend;
    QCOMPARE(legend.legend().bands.size(), expected.bands.size());
    const QRectF bar = legend.bar();
    for (const form::heat::Band& band : expected.bands) {
        QCOMPARE(colour(band.fromColour), colour(band.toColour));  // Schläge: one colour per step
        // position() maps a value to an x between the bar's ends. The middle of the band keeps the
        // sample away from its borders, and because the band has a single colour, as just checked,
        // its first colour is the right one there.
        const double middle = expected.position((band.from + band.to) / 2, bar.left(), bar.right());
        QCOMPARE(key.pixelColor(QPointF(middle, bar.center().y()).toPoint()), colour(band.fromColour));
    }
    // With exactly one special colour, swatch 0 must be the one for the unbeatable cells.
    QCOMPARE(expected.specials.size(), std::size_t(1));
    QCOMPARE(key.pixelColor(legend.swatch(0).center().toPoint()), colour(form::heat::unbeatableSwatch.colour));
}

// Under forced colours the cells keep the system's colours and the legend
// has no bar.
void GridViewTest::forcedColoursArePlain() {
    GridForm form;
    QVERIFY(form.showActive());
    form.berechnen(test::atkAgainstDef);
    // A copy, not a reference as in the colour test, so the grid handed back to showGrid() does
    // not depend on what that call does to the window's own.
    const calc::Grid grid = form.window.handlers().grid();
    // The grid is shown again with colours made for forced mode, so the test does not depend on
    // the system's setting.
    form.window.showGrid(grid, calc::gridColours(grid, form::heat::Mode::forced));
    qt::TableView& view = form.grid();
    const QImage shot = view.viewport()->grab().toImage();
    const QColor base = view.palette().color(QPalette::Base);
    // These cells are sampled without scrolling, so they have to be in view when the window opens.
    for (const auto& [r, c] : {std::pair{0, 0}, {3, 4}, {10, 1}, {5, 2}}) {
        QCOMPARE(pixelOfCell(view, shot, r, c), base);
        // An invalid value, not a colour equal to the base, is what makes the view fall back on
        // the palette.
        QVERIFY(!form.model().index(r, c).data(Qt::BackgroundRole).isValid());
        QVERIFY(!form.model().index(r, c).data(Qt::ForegroundRole).isValid());
    }
    // The text still tells that the cell is unbeatable once its colour is gone.
    QCOMPARE(form.model().index(0, 10).data().toString(), QString("Unbesiegbar!"));
    QVERIFY(!form.model().index(0, 10).data(Qt::BackgroundRole).isValid());
    QVERIFY(form.window.legend().bar().isEmpty());
}

// A change of the application's palette (the system's colours) shows the
// grid again with the colours for the mode the window reports.
void GridViewTest::systemColoursChangedShowsTheGridAgain() {
    GridForm form;
    form.berechnen(test::atkAgainstDef);
    // The spy is set up after the first grid, so it counts only the resets caused by the palette
    // changes below.
    QSignalSpy shown(&form.model(), &QAbstractItemModel::modelReset);
    const QPalette before = QApplication::palette();
    QPalette changed = before;
    changed.setColor(QPalette::Base, Qt::darkGray);
    QApplication::setPalette(changed);
    // The palette belongs to the whole application. It is put back before the first check, since a
    // failing check leaves the function at once and would pass the changed palette on to later
    // tests.
    QApplication::setPalette(before);
    // At least one reset is asked for, not one for each of the two palette changes.
    QVERIFY(shown.count() >= 1);
    QCOMPARE(form.model().rowCount(), 11);
    QVERIFY(form.model().index(3, 4).data(Qt::BackgroundRole).isValid());
}

// Row 0 (TEM 0) fails: its cells are empty, their failure text is the
// tooltip where the mouse points and the description a screen reader
// speaks; every cell is read with its row's and its column's header.
void GridViewTest::failingCellTellsWhyAndCellsAreReadWithTheirHeaders() {
    GridForm form;
    form.choose("DDZeilen", "EDex");
    form.choose("DDSpalten", "EAgi");
    form.choose("DDErgebnis", "ETrefferwahrscheinlichkeit");
    QVERIFY(form.showActive());
    form.berechnen(dexAgainstAgi);
    const calc::Grid& grid = form.window.handlers().grid();
    const QString why = qt::fromUtf8(grid.cell(0, 1).hint);
    // Checks what the rest relies on: the cell in row 0 has a reason and no text, the one in row 1
    // a text and no reason.
    QVERIFY(grid.cell(0, 1).text.empty() && !why.isEmpty());
    QVERIFY(grid.cell(1, 1).hint.empty() && !grid.cell(1, 1).text.empty());

    qt::TableView& view = form.grid();
    const QPoint at = view.visualRect(form.model().index(0, 1)).center();
    // The event takes the point twice, in the viewport's coordinates and on the screen. It is sent
    // to the viewport because that is where the view receives its mouse and help events.
    QHelpEvent help(QEvent::ToolTip, at, view.viewport()->mapToGlobal(at));
    QApplication::sendEvent(view.viewport(), &help);
    QTRY_COMPARE(QToolTip::text(), why);
    QToolTip::hideText();

    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&view);
    QVERIFY(table && table->tableInterface());
    // Rows run 0, 20, 40 and columns 0, 15, 30, so the row and column headers differ at all three
    // cells, as with 20 and 15 at (1, 1), and swapped headers would be noticed.
    const std::tuple<int, int, QString> cells[] = {{0, 1, why}, {1, 1, QString()}, {2, 0, QString()}};
    for (const auto& [r, c, description] : cells) {
        QAccessibleInterface* cell = table->tableInterface()->cellAt(r, c);
        QVERIFY(cell && cell->tableCellInterface());
        QCOMPARE(cell->text(QAccessible::Description), description);
        QCOMPARE(cell->text(QAccessible::Name), qt::fromUtf8(grid.cell(std::size_t(r), std::size_t(c)).text));
        const auto rowHeaders = cell->tableCellInterface()->rowHeaderCells();
        const auto columnHeaders = cell->tableCellInterface()->columnHeaderCells();
        QCOMPARE(rowHeaders.size(), 1);
        QCOMPARE(columnHeaders.size(), 1);
        QCOMPARE(rowHeaders.front()->text(QAccessible::Name), qt::fromUtf8(grid.rowHeaders[std::size_t(r)]));
        QCOMPARE(columnHeaders.front()->text(QAccessible::Name), qt::fromUtf8(grid.columnHeaders[std::size_t(c)]));
        // Qt makes these header cells for the asker and keeps none of them:
        // handed to its cache, they go with it.
        for (QAccessibleInterface* header : rowHeaders + columnHeaders) {
            QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(header));
        }
    }
}

void GridViewTest::kopierenPutsTheGridOnTheClipboard() {
    GridForm form;
    QVERIFY(form.showActive());
    form.berechnen(test::atkAgainstDef);
    // A known text goes in first, so a grid left on the clipboard by an earlier test cannot make
    // this one pass.
    QGuiApplication::clipboard()->setText("vorher");
    form.click("BKopieren");
    const QString copied = QGuiApplication::clipboard()->text();
    QCOMPARE(copied, qt::fromUtf8(calc::gridTabText(form.window.handlers().grid())));
    const QStringList lines = copied.split("\r\n");
    // Splitting 12 lines that each end in a line break gives 13 parts, the last of them empty.
    QCOMPARE(lines.size(), 11 + 2);  // the column headers, the rows, nothing after the last line end
    QCOMPARE(lines[1].split('\t').first(), QString("0"));
    // The row's header and its 11 cells; lines[0] holds the column headers, so lines[1] is the row
    // for ATK 0.
    QCOMPARE(lines[1].split('\t').size(), 12);
}

void GridViewTest::speichernWritesTheCsv() {
    // The folder is removed together with its contents when this object is destroyed, so the saved
    // file does not outlive the test.
    QTemporaryDir folder;
    GridForm form;
    form.berechnen(test::atkAgainstDef);
    form.save.path = folder.filePath("Kreuztabelle.csv");
    form.click("BSpeichern");
    QCOMPARE(form.save.asked, 1);
    QFile saved(form.save.path);
    // Opened without the Text flag, so the line ends and the byte order mark are compared exactly
    // as they were written.
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const std::string bytes = saved.readAll().toStdString();
    QCOMPARE(bytes, calc::gridCsv(form.window.handlers().grid(), calc::ByteOrderMark::with));
    QVERIFY(form.record.errors.isEmpty() && form.record.notices.isEmpty());
}

void GridViewTest::unwritablePathGivesTheSeriesMessage() {
    QTemporaryDir folder;
    GridForm form;
    form.berechnen(test::atkAgainstDef);
    // The folder "fehlt" is never created, so opening the file fails whatever rights the user
    // running the test has.
    form.save.path = folder.filePath("fehlt/Kreuztabelle.csv");
    form.click("BSpeichern");
    QCOMPARE(form.record.notices, QStringList{});
    // The expected error is built from the path the dialog was given, so the message has to name
    // that same path.
    QCOMPARE(form.record.errors, QStringList{qt::fromUtf8(form::grid::saveFailure(qt::toUtf8(form.save.path)))});
    QVERIFY(!QFile::exists(form.save.path));
}

QTEST_MAIN(GridViewTest)
#include "grid_view_test.moc"

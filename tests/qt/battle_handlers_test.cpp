// The Kampftabelle end to end: a table pasted through the real clipboard,
// opened from a real file and dropped onto the window shows the rows as the
// core computes them; Berechnen computes again with the fields as typed; a
// header click sorts and a second reverses; Kopieren and Speichern … write
// the rows as shown; a file that cannot be read or written gives its German
// box and the rows shown stay.
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "qt/application.h"
#include "form/battle_file.h"
#include "form/series_file.h"
#include "battle_fixture.h"

using test::BattleForm;
using qt::fromUtf8;

namespace {

// The example table as a German spreadsheet saves it for Windows: ";"
// between cells, an umlaut in Windows-1252, no line end after the last row.
const QByteArray savedForWindows =
    "Gegner;Gebiet;ATK;HP;Elementresistenz?\r\n"
    "K\xE4" "fer;Wald;30;40;nein\r\n"
    "\"Riese; gro\xDF\";Berge;80;2000;ja";

// Every cell the table shows, in its order, as the core gives them.
void compareShown(BattleForm& form, const calc::BattleTable& expected, const std::vector<std::size_t>& order) {
    const qt::TableModel& model = form.model();
    QCOMPARE(test::headerOf(model), test::asStrings(calc::battleHeader(expected)));
    QCOMPARE(model.rowCount(), int(order.size()));
    for (int r = 0; r < model.rowCount(); ++r) {
        QCOMPARE(test::modelRow(model, r), test::asStrings(calc::battleCells(expected, expected.rows[order[std::size_t(r)]])));
    }
    for (int c = 0; c < model.columnCount(); ++c) {
        const auto side = Qt::Alignment(model.index(0, c).data(Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask;
        QCOMPARE(side, calc::battleRightAligned(expected, std::size_t(c)) ? Qt::AlignRight : Qt::AlignLeft);
    }
}

std::vector<std::size_t> inputOrder(std::size_t rows) {
    std::vector<std::size_t> order(rows);
    for (std::size_t i = 0; i < rows; ++i) order[i] = i;
    return order;
}

QString writeFile(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes) {
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) qFatal("cannot write %s", qPrintable(path));
    return path;
}

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// A drag from a file manager onto `target`: entered, then dropped; whether
// the target took it.
bool dropOnto(QWidget& target, QMimeData& data) {
    const QPoint at = target.rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &drop);
    return drop.isAccepted();
}

void clickHeader(BattleForm& form, int column) {
    QHeaderView& header = *form.table().horizontalHeader();
    const QPoint middle(header.sectionViewportPosition(column) + header.sectionSize(column) / 2, header.height() / 2);
    QTest::mouseClick(header.viewport(), Qt::LeftButton, Qt::NoModifier, middle);
}

int columnOf(BattleForm& form, const QString& caption) { return int(test::headerOf(form.model()).indexOf(caption)); }

}  // namespace

class BattleHandlersTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qt::prepareApplication(*qApp); }

    void pastedTableShowsEveryRowAsComputed();
    void emptyClipboardGivesItsNotice();
    void refusedTableGivesItsNoticeAndTheRowsStay();
    void openedFileShowsItsRows_data();
    void openedFileShowsItsRows();
    void droppedFileShowsItsRows_data();
    void droppedFileShowsItsRows();
    void unreadableFileGivesTheGermanBoxAndTheRowsStay_data();
    void unreadableFileGivesTheGermanBoxAndTheRowsStay();
    void headerClickSortsAndASecondReverses();
    void columnsOnlyWidenWhileSorted();
    void copyAndSaveWriteTheRowsAsShown();
    void unwritablePathGivesOneGermanMessage();
};

// Berechnen after a field changed computes the same table with the new field.
void BattleHandlersTest::pastedTableShowsEveryRowAsComputed() {
    BattleForm form;
    QVERIFY(form.showActive());
    form.type(test::hero);
    QGuiApplication::clipboard()->setText(test::enemies);
    form.click("BEinfuegen");
    QVERIFY(form.record.errors.isEmpty() && form.record.notices.isEmpty());
    compareShown(form, form.computed(test::enemies.toUtf8()), inputOrder(6));
    QCOMPARE(test::modelRow(form.model(), 0).mid(0, 3), (QStringList{"Schleimling", "Wald", "4"}));

    const QStringList before = test::modelRow(form.model(), 3);
    form.type({{"EWaffe", "90"}});
    QCOMPARE(test::modelRow(form.model(), 3), before);
    form.click("BBerechnen");
    compareShown(form, form.computed(test::enemies.toUtf8()), inputOrder(6));
    QVERIFY(test::modelRow(form.model(), 3) != before);
}

void BattleHandlersTest::emptyClipboardGivesItsNotice() {
    BattleForm form;
    QGuiApplication::clipboard()->clear();
    form.click("BEinfuegen");
    QCOMPARE(form.record.notices, QStringList{fromUtf8(form::battle::emptyClipboardNotice)});
    QCOMPARE(form.model().rowCount(), 0);
    QVERIFY(!form.find("BKopieren")->isEnabled());
}

void BattleHandlersTest::refusedTableGivesItsNoticeAndTheRowsStay() {
    BattleForm form;
    QGuiApplication::clipboard()->setText(test::enemies);
    form.click("BEinfuegen");
    const QStringList before = test::modelRow(form.model(), 5);
    QGuiApplication::clipboard()->setText("Name\tStufe\r\nAnna\t3\r\n");
    form.click("BEinfuegen");
    const QString notice = fromUtf8(calc::tableNotice({calc::TableRefusal::Kind::noField}));
    QVERIFY(!notice.isEmpty());
    QCOMPARE(form.record.notices, QStringList{notice});
    QCOMPARE(form.model().rowCount(), 6);
    QCOMPARE(test::modelRow(form.model(), 5), before);
    QVERIFY(form.record.errors.isEmpty());
}

// A real file through the open dialog: its encoding, its separator and its
// quotes as the core reads them; cancelled, nothing changes.
void BattleHandlersTest::openedFileShowsItsRows_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("firstCells");
    QTest::newRow("saved for Windows") << savedForWindows << QStringList{"Käfer", "Riese; groß"};
    QTest::newRow("UTF-8 with its mark") << "\xEF\xBB\xBF" + test::enemies.toUtf8()
                                         << QStringList{"Schleimling", "Wildschwein", "Moorhexe", "Sumpfdrache",
                                                        "Steingolem", "Geisterritter"};
}

void BattleHandlersTest::openedFileShowsItsRows() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, firstCells);
    QTemporaryDir folder;
    BattleForm form;
    form.type(test::hero);
    form.open.path = writeFile(folder, "Gegner.csv", bytes);
    form.click("BOeffnen");
    QCOMPARE(form.open.asked, 1);
    QVERIFY(form.record.errors.isEmpty() && form.record.notices.isEmpty());
    QCOMPARE(test::modelColumn(form.model(), 0), firstCells);
    compareShown(form, form.computed(bytes), inputOrder(std::size_t(firstCells.size())));
    QCOMPARE(contentsOf(form.open.path), bytes);

    form.open.path.clear();
    form.click("BOeffnen");
    QCOMPARE(form.open.asked, 2);
    QCOMPARE(test::modelColumn(form.model(), 0), firstCells);
    QVERIFY(form.record.errors.isEmpty() && form.record.notices.isEmpty());
}

// Onto the window or onto a field, which would otherwise take the path as
// its text; a drag of a text, not a file, is not the window's.
void BattleHandlersTest::droppedFileShowsItsRows_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("asFile");
    QTest::newRow("a file onto the window") << "Form3" << true;
    QTest::newRow("a file onto a field") << "EDEF" << true;
    QTest::newRow("a text onto the window") << "Form3" << false;
}

void BattleHandlersTest::droppedFileShowsItsRows() {
    QFETCH(QString, target);
    QFETCH(bool, asFile);
    QTemporaryDir folder;
    BattleForm form;
    QVERIFY(form.showActive());
    const QString path = writeFile(folder, "Gegner.csv", test::enemies.toUtf8());
    QMimeData data;
    if (asFile) data.setUrls({QUrl::fromLocalFile(path), QUrl::fromLocalFile(folder.filePath("zweite.csv"))});
    data.setText(path);
    QWidget& onto = target == "Form3" ? static_cast<QWidget&>(form.window) : *form.find(qPrintable(target));
    QCOMPARE(dropOnto(onto, data), asFile);
    if (asFile) QTRY_COMPARE(form.model().rowCount(), 6);
    QTest::qWait(asFile ? 0 : 100);
    QCOMPARE(form.model().rowCount(), asFile ? 6 : 0);
    QCOMPARE(form.edit("EDEF")->text(), QString("0"));
    QVERIFY(form.record.errors.isEmpty() && form.record.notices.isEmpty());
}

// Missing, a folder, or a read that fails part-way: the box names the path,
// through the dialog and dropped alike.
void BattleHandlersTest::unreadableFileGivesTheGermanBoxAndTheRowsStay_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("dropped");
    for (bool dropped : {false, true}) {
        const char* how = dropped ? "dropped" : "opened";
        QTest::addRow("missing, %s", how) << "fehlt.csv" << dropped;
        QTest::addRow("a folder, %s", how) << "Ordner.csv" << dropped;
        QTest::addRow("a read that fails, %s", how) << "/proc/self/mem" << dropped;
    }
}

void BattleHandlersTest::unreadableFileGivesTheGermanBoxAndTheRowsStay() {
    QFETCH(QString, name);
    QFETCH(bool, dropped);
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir("Ordner.csv"));
    BattleForm form;
    QVERIFY(form.showActive());
    QGuiApplication::clipboard()->setText(test::enemies);
    form.click("BEinfuegen");
    const QStringList before = test::modelRow(form.model(), 2);
    const QString path = name.startsWith('/') ? name : folder.filePath(name);
    if (dropped) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QVERIFY(dropOnto(form.window, data));
    } else {
        form.open.path = path;
        form.click("BOeffnen");
    }
    const QString box = "Die Datei „" + QDir::toNativeSeparators(path) +
                        "“ konnte nicht gelesen werden. Gibt es sie noch, und darf sie gelesen werden?";
    QTRY_COMPARE(form.record.errors, QStringList{box});
    QCOMPARE(form.model().rowCount(), 6);
    QCOMPARE(test::modelRow(form.model(), 2), before);
    QVERIFY(form.record.notices.isEmpty());
}

// HP ascending as numbers (30 before 160, not as texts), then descending;
// another column ascending; the header marks the column and its direction.
void BattleHandlersTest::headerClickSortsAndASecondReverses() {
    BattleForm form;
    QVERIFY(form.showActive());
    QGuiApplication::clipboard()->setText(test::enemies);
    form.click("BEinfuegen");
    const int hp = columnOf(form, "HP");
    const int name = columnOf(form, "Gegner");
    const QHeaderView& header = *form.table().horizontalHeader();
    QVERIFY(!header.isSortIndicatorShown());
    const struct {
        int column;
        QStringList names;
        Qt::SortOrder order;
    } clicks[] = {
        {hp, {"Schleimling", "Wildschwein", "Moorhexe", "Geisterritter", "Sumpfdrache", "Steingolem"}, Qt::AscendingOrder},
        {hp, {"Steingolem", "Sumpfdrache", "Geisterritter", "Moorhexe", "Wildschwein", "Schleimling"}, Qt::DescendingOrder},
        {name, {"Geisterritter", "Moorhexe", "Schleimling", "Steingolem", "Sumpfdrache", "Wildschwein"}, Qt::AscendingOrder},
    };
    for (const auto& click : clicks) {
        clickHeader(form, click.column);
        QCOMPARE(test::modelColumn(form.model(), name), click.names);
        QVERIFY(header.isSortIndicatorShown());
        QCOMPARE(header.sortIndicatorSection(), click.column);
        QCOMPARE(header.sortIndicatorOrder(), click.order);
        compareShown(form, form.window.handlers().table(), form.window.handlers().order());
    }
    form.click("BBerechnen");
    QCOMPARE(test::modelColumn(form.model(), name), clicks[2].names);
    QCOMPARE(header.sortIndicatorSection(), name);
    QGuiApplication::clipboard()->setText(test::enemies);
    form.click("BEinfuegen");
    QCOMPARE(test::modelColumn(form.model(), name).first(), QString("Schleimling"));
    QVERIFY(!header.isSortIndicatorShown());
}

// A long name in the last of many rows is measured only once sorting brings
// it to the top; sorted back, its column stays wide. A new header fits anew.
void BattleHandlersTest::columnsOnlyWidenWhileSorted() {
    BattleForm form;
    QVERIFY(form.showActive());
    QString many = "Gegner\tHP\r\n";
    for (int i = 0; i < 200; ++i) many += QString("G%1\t%2\r\n").arg(i).arg(100 + i);
    many += "Ein Gegner mit einem sehr langen Namen\t1\r\n";
    QGuiApplication::clipboard()->setText(many);
    form.click("BEinfuegen");
    const int narrow = form.table().columnWidth(0);
    clickHeader(form, 1);
    const int wide = form.table().columnWidth(0);
    QVERIFY2(wide > narrow + 50, qPrintable(QString("%1 then %2").arg(narrow).arg(wide)));
    clickHeader(form, 1);
    QCOMPARE(test::modelRow(form.model(), 0).first(), QString("G199"));
    QCOMPARE(form.table().columnWidth(0), wide);
    QGuiApplication::clipboard()->setText("Name\tHP\r\nG\t1\r\n");
    form.click("BEinfuegen");
    QVERIFY(form.table().columnWidth(0) < wide);
}

// Sorted by HP descending: the clipboard's text and the saved file begin
// with the strongest enemy; the file replaces an older one whole.
void BattleHandlersTest::copyAndSaveWriteTheRowsAsShown() {
    QTemporaryDir folder;
    BattleForm form;
    QVERIFY(form.showActive());
    form.type(test::hero);
    QGuiApplication::clipboard()->setText(test::enemies);
    form.click("BEinfuegen");
    const int hp = columnOf(form, "HP");
    clickHeader(form, hp);
    clickHeader(form, hp);
    const calc::BattleTable& table = form.window.handlers().table();
    const std::vector<std::size_t>& order = form.window.handlers().order();

    form.click("BKopieren");
    const QString copied = QGuiApplication::clipboard()->text();
    QCOMPARE(copied, fromUtf8(calc::battleTabText(table, order)));
    QVERIFY(copied.split("\r\n")[1].startsWith("Steingolem\tBerge\t95\t1200\t"));

    form.save.path = writeFile(folder, "Kampftabelle.csv", "eine längere alte Datei, die ganz ersetzt wird\n");
    form.click("BSpeichern");
    QCOMPARE(form.save.asked, 1);
    const QByteArray written = contentsOf(form.save.path);
    QCOMPARE(written.toStdString(), calc::battleCsv(table, order, calc::ByteOrderMark::with));
    QVERIFY(written.startsWith("\xEF\xBB\xBF" "Gegner;Gebiet;DEF;HP;"));
    QVERIFY(written.split('\n')[1].startsWith("Steingolem;Berge;95;1200;"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Kampftabelle.csv"});
    QVERIFY(form.record.errors.isEmpty() && form.record.notices.isEmpty());
}

void BattleHandlersTest::unwritablePathGivesOneGermanMessage() {
    QTemporaryDir folder;
    BattleForm form;
    QGuiApplication::clipboard()->setText(test::enemies);
    form.click("BEinfuegen");
    form.save.path = folder.filePath("fehlt/Kampftabelle.csv");
    form.click("BSpeichern");
    QCOMPARE(form.record.errors, QStringList{fromUtf8(form::series::saveFailure(qt::toUtf8(form.save.path)))});
    QCOMPARE(form.model().rowCount(), 6);
    QVERIFY(!QFile::exists(form.save.path));
}

QTEST_MAIN(BattleHandlersTest)
#include "battle_handlers_test.moc"

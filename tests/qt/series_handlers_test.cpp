// The series window's buttons end to end: Berechnen fills the table as the
// series computes it, notices and failures as the main window shows them,
// Kopieren through the real clipboard, Speichern … to a real file.
#include <sys/resource.h>

#include <csignal>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include "qt/application.h"
#include "qt/text.h"
#include "calc/series_table.h"
#include "form/series_file.h"
#include "form/text_rules.h"
#include "series_fixture.h"

using test::SeriesForm;
using test::Texts;
using qt::fromUtf8;

namespace {

QStringList modelRow(const qt::TableModel& model, int row) {
    QStringList cells;
    for (int c = 0; c < model.columnCount(); ++c) cells << model.index(row, c).data().toString();
    return cells;
}

QStringList asStrings(const calc::SeriesTableRow& cells) {
    QStringList strings;
    for (const std::string& cell : cells) strings << fromUtf8(cell);
    return strings;
}

// The inputs the window holds, read back from its fields as typed.
calc::SeriesInputs shownInputs(SeriesForm& form, const QString& varied, bool ticked) {
    calc::SeriesInputs inputs = calc::startingInputs(form.window.decimalSeparator());
    const auto shown = [&](std::string_view name) { return qt::toUtf8(form.edit(std::string(name).c_str())->text()); };
    for (calc::Field field : calc::inputFields) {
        inputs.text(field) = shown(calc::fieldName(field));
        if (qt::fromUtf8(calc::fieldName(field)) == varied) inputs.varied = field;
    }
    inputs.elementResistanceTicked = ticked;
    inputs.from = shown("EVon");
    inputs.to = shown("EBis");
    inputs.step = shown("ESchritt");
    return inputs;
}

// The error box for a file that could not be written, as the user reads it.
QString refusedSave(const QString& path) {
    return "Die Datei „" + path + "“ konnte nicht gespeichert werden. Ist sie in einem anderen Programm geöffnet oder "
           "schreibgeschützt?";
}

// The lightness of the darkest pixel inside the button's frame: its caption's ink.
int captionInk(QWidget& button) {
    const QImage image = button.grab().toImage();
    int darkest = 255;
    const QRect inside = image.rect().adjusted(4, 4, -4, -4);
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) darkest = std::min(darkest, qGray(image.pixel(x, y)));
    }
    return darkest;
}

QStringList headerOf(const qt::TableModel& model) {
    QStringList header;
    for (int c = 0; c < model.columnCount(); ++c) {
        header << model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().replace('\n', ' ');
    }
    return header;
}

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// The typical run with DEF varied; with Dex and Agi at 0 every row's hit
// probability fails, and its hint says so.
const Texts typicalRun = {{"EATK", "120"}, {"EWaffe", "30"}, {"EHP", "500"},
                          {"EVon", "0"}, {"EBis", "400"}, {"ESchritt", "10"}};

// Writes no file larger than `bytes` while it lives; a write beyond fails
// instead of ending the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

}  // namespace

class SeriesHandlersTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qt::prepareApplication(*qApp); }

    void tableShowsTheSeriesAsComputed_data();
    void tableShowsTheSeriesAsComputed();
    void rowsShowWhatTwoPressesShow();
    void noticeOrFailureKeepsTheTableAndTheFields_data();
    void noticeOrFailureKeepsTheTableAndTheFields();
    void copyPutsTheWholeTableOnTheClipboard_data();
    void copyPutsTheWholeTableOnTheClipboard();
    void kopierenAndSpeichernGreyedUntilTheFirstRows();
    void headerFollowsTheChoiceUntilTheFirstRows();
    void saveWritesTheCsvForASpreadsheet();
    void saveCancelledWritesNothing();
    void unwritablePathGivesOneGermanMessage();
    void failedWriteLeavesTheExistingFileWhole();
};

// Under German settings: every cell as the series' table has it, the numbers
// right-aligned, the header naming the varied field.
void SeriesHandlersTest::tableShowsTheSeriesAsComputed_data() {
    QTest::addColumn<Texts>("texts");
    QTest::addColumn<QString>("varied");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<int>("rows");
    QTest::newRow("DEF 0 to 400") << typicalRun << "EDEF" << false << 41;
    QTest::newRow("EVA in halves, ticked")
        << Texts{{"EDex", "50"}, {"EAgi", "50"}, {"EVon", "0,5"}, {"EBis", "2,5"}, {"ESchritt", "0,5"}} << "EEVA"
        << true << 5;
    QTest::newRow("1000 rows of ATK") << Texts{{"EVon", "0"}, {"EBis", "999"}, {"ESchritt", "1"}, {"EHP", "100"}}
                                      << "EATK" << false << 1000;
}

void SeriesHandlersTest::tableShowsTheSeriesAsComputed() {
    QFETCH(Texts, texts);
    QFETCH(QString, varied);
    QFETCH(bool, ticked);
    QFETCH(int, rows);
    SeriesForm form;
    form.type(texts);
    form.vary(qPrintable(varied));
    form.find<QCheckBox>("CBElementresistenz")->setChecked(ticked);
    form.pressBerechnen();
    QVERIFY(form.record.errors.isEmpty() && form.record.notices.isEmpty());

    const calc::Series expected = calc::computeSeries(shownInputs(form, varied, ticked));
    const qt::TableModel& model = form.model();
    QCOMPARE(model.rowCount(), rows);
    QCOMPARE(int(expected.rows.size()), rows);
    QStringList header;
    for (int c = 0; c < model.columnCount(); ++c) {
        header << model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().replace('\n', ' ');
    }
    QCOMPARE(header, asStrings(calc::seriesHeader(expected.varied)));
    for (int r = 0; r < rows; ++r) QCOMPARE(modelRow(model, r), asStrings(calc::seriesCells(expected.rows[std::size_t(r)])));
    for (int c = 0; c < model.columnCount(); ++c) {
        const auto side = Qt::Alignment(model.index(0, c).data(Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask;
        QCOMPARE(side, c + 1 < model.columnCount() ? Qt::AlignRight : Qt::AlignLeft);
    }
}

// Rows read as by hand: (30 + 120) × 4 − DEF × 2, hits up to HP 500, the hit
// probability's failure and the no-damage notice in the hint.
void SeriesHandlersTest::rowsShowWhatTwoPressesShow() {
    SeriesForm form;
    form.type(typicalRun);
    form.vary("EDEF");
    form.pressBerechnen();
    const QString zeroByZero = "Ungültige Gleitkommaoperation.";
    QCOMPARE(modelRow(form.model(), 0).join('|'), "0|1|600|1200|600|720|480||" + zeroByZero);
    QCOMPARE(modelRow(form.model(), 10).join('|'), "100|2|400|800|400|480|320||" + zeroByZero);
    QCOMPARE(modelRow(form.model(), 40).join('|'),
             "400|Unbesiegbar!|0|0|0|0|0||Die Verteidigung des Verteidigers ist zu hoch, die Attacke richtet "
             "keinen Schaden an! / " + zeroByZero);
}

// What the boxes get (the error box's text with its full stop); the table
// keeps the series before, the fields what was typed.
void SeriesHandlersTest::noticeOrFailureKeepsTheTableAndTheFields_data() {
    QTest::addColumn<Texts>("texts");
    QTest::addColumn<QStringList>("notices");
    QTest::addColumn<QStringList>("errors");
    QTest::newRow("von above bis") << Texts{{"EVon", "50"}, {"EBis", "40"}}
                                   << QStringList{"„Von“ darf nicht größer als „Bis“ sein."} << QStringList{};
    QTest::newRow("step zero") << Texts{{"ESchritt", "0"}} << QStringList{"„Schrittweite“ muss größer als 0 sein."}
                               << QStringList{};
    QTest::newRow("too many rows")
        << Texts{{"EBis", "1000"}, {"ESchritt", "0,5"}}
        << QStringList{"Es sind höchstens 1000 Zeilen möglich. Bitte die Schrittweite vergrößern oder den Abstand "
                       "zwischen „Von“ und „Bis“ verkleinern."}
        << QStringList{};
    QTest::newRow("letters in von") << Texts{{"EVon", "zwölf"}} << QStringList{}
                                    << QStringList{"'zwölf' ist kein gültiger Gleitkommawert."};
    QTest::newRow("full stop under German settings") << Texts{{"ESchritt", "0.5"}} << QStringList{}
                                                     << QStringList{"'0.5' ist kein gültiger Gleitkommawert."};
    QTest::newRow("bis beyond the double range") << Texts{{"EBis", "1E400"}} << QStringList{}
                                                 << QStringList{"Gleitkommaüberlauf."};
}

void SeriesHandlersTest::noticeOrFailureKeepsTheTableAndTheFields() {
    QFETCH(Texts, texts);
    QFETCH(QStringList, notices);
    QFETCH(QStringList, errors);
    SeriesForm form;
    QVERIFY(form.showActive());
    form.type(typicalRun);
    form.pressBerechnen();
    const QStringList before = modelRow(form.model(), 3);
    form.type(texts);
    form.pressBerechnen();
    QCOMPARE(form.record.notices, notices);
    QCOMPARE(form.record.errors, errors);
    QCOMPARE(form.model().rowCount(), 41);
    QCOMPARE(modelRow(form.model(), 3), before);
    for (auto it = texts.begin(); it != texts.end(); ++it) QCOMPARE(form.edit(qPrintable(it.key()))->text(), it.value());
    QVERIFY(form.window.isVisible());
}

// The button and Ctrl+C in the table, with one cell current, both copy the
// whole table: header and rows, cells between tabs, lines ended by CR LF.
void SeriesHandlersTest::copyPutsTheWholeTableOnTheClipboard_data() {
    QTest::addColumn<bool>("byKey");
    QTest::newRow("Kopieren") << false;
    QTest::newRow("Ctrl+C in the table") << true;
}

void SeriesHandlersTest::copyPutsTheWholeTableOnTheClipboard() {
    QFETCH(bool, byKey);
    SeriesForm form;
    QVERIFY(form.showActive());
    form.type(typicalRun);
    form.vary("EDEF");
    form.pressBerechnen();
    QGuiApplication::clipboard()->setText("vorher");
    if (byKey) {
        form.table().setFocus();
        form.table().setCurrentIndex(form.model().index(2, 3));
        QTest::keyClick(&form.table(), Qt::Key_C, Qt::ControlModifier);
    } else {
        QTest::mouseClick(form.find("BKopieren"), Qt::LeftButton);
    }
    const QString copied = QGuiApplication::clipboard()->text();
    QCOMPARE(copied, fromUtf8(calc::seriesTabText(form.window.series())));
    const QStringList lines = copied.split("\r\n");
    QCOMPARE(lines.size(), 41 + 2);  // the header, the rows, and nothing after the last line end
    QCOMPARE(lines.first().split('\t').first(), QString("DEF"));
    QCOMPARE(lines[11], "100\t2\t400\t800\t400\t480\t320\t\tUngültige Gleitkommaoperation.");
    QVERIFY(form.record.errors.isEmpty());
}

// Greyed as the toolkit paints a disabled button, deaf to clicks, Alt
// letters and Ctrl+C in the table, until a Berechnen gives rows.
void SeriesHandlersTest::kopierenAndSpeichernGreyedUntilTheFirstRows() {
    SeriesForm form;
    QVERIFY(form.showActive());
    QGuiApplication::clipboard()->setText("vorher");
    const QStringList rowButtons = {"BKopieren", "BSpeichern"};
    QMap<QString, int> greyedInk;
    for (const QString& name : rowButtons) {
        QVERIFY(!form.find(qPrintable(name))->isEnabled());
        greyedInk[name] = captionInk(*form.find(qPrintable(name)));
        QTest::mouseClick(form.find(qPrintable(name)), Qt::LeftButton);
    }
    form.table().setFocus();
    QTest::keyClick(&form.table(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("vorher"));
    QCOMPARE(form.save.asked, 0);

    form.pressBerechnen();
    for (const QString& name : rowButtons) {
        QVERIFY(form.find(qPrintable(name))->isEnabled());
        const int ink = captionInk(*form.find(qPrintable(name)));
        QVERIFY2(ink + 60 < greyedInk[name], qPrintable(QString("%1: ink %2, greyed %3").arg(name).arg(ink).arg(greyedInk[name])));
    }
    QVERIFY(form.record.errors.isEmpty());
}

// The drop-down's choice heads the empty table; once there are rows, the
// header is the computed series' until the next Berechnen.
void SeriesHandlersTest::headerFollowsTheChoiceUntilTheFirstRows() {
    SeriesForm form;
    QCOMPARE(headerOf(form.model()).first(), QString("ATK"));
    QCOMPARE(form.model().rowCount(), 0);
    form.vary("EDEF");
    QCOMPARE(headerOf(form.model()), asStrings(calc::seriesHeader(calc::Field::EDEF)));
    form.pressBerechnen();
    form.vary("EHP");
    QCOMPARE(headerOf(form.model()).first(), QString("DEF"));
    form.pressBerechnen();
    QCOMPARE(headerOf(form.model()).first(), QString("HP"));
}

void SeriesHandlersTest::saveWritesTheCsvForASpreadsheet() {
    QTemporaryDir folder;
    SeriesForm form;
    form.save.path = folder.filePath("Werteverlauf.csv");
    QFile old(form.save.path);
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("eine längere alte Datei, die ganz ersetzt wird\n") > 0);
    old.close();
    form.type(typicalRun);
    form.vary("EDEF");
    form.pressBerechnen();
    QTest::mouseClick(form.find("BSpeichern"), Qt::LeftButton);
    QCOMPARE(form.save.asked, 1);
    QVERIFY(form.record.errors.isEmpty());

    const QByteArray written = contentsOf(form.save.path);
    QVERIFY(written.startsWith("\xEF\xBB\xBF" "DEF;Schl\xC3\xA4ge;Reiner Schaden;"));
    const QList<QByteArray> lines = written.mid(3).split('\n');
    QCOMPARE(lines.size(), 41 + 2);
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) QVERIFY2(lines[i].endsWith('\r'), lines[i].constData());
    QCOMPARE(lines[11], QByteArray("100;2;400;800;400;480;320;;Ung\xC3\xBCltige Gleitkommaoperation.\r"));
    QCOMPARE(written.toStdString(), calc::seriesCsv(form.window.series(), calc::ByteOrderMark::with));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"Werteverlauf.csv"});
}

void SeriesHandlersTest::saveCancelledWritesNothing() {
    QTemporaryDir folder;
    SeriesForm form;
    QDir::setCurrent(folder.path());
    form.pressBerechnen();
    QTest::mouseClick(form.find("BSpeichern"), Qt::LeftButton);
    QCOMPARE(form.save.asked, 1);
    QVERIFY(form.record.errors.isEmpty());
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{});
}

void SeriesHandlersTest::unwritablePathGivesOneGermanMessage() {
    QTemporaryDir folder;
    SeriesForm form;
    form.save.path = folder.filePath("fehlt/Werteverlauf.csv");
    form.pressBerechnen();
    QTest::mouseClick(form.find("BSpeichern"), Qt::LeftButton);
    QCOMPARE(form.record.errors, QStringList{refusedSave(form.save.path)});
}

// A write that fails part-way (here the file-size limit, as a full disk
// would) leaves the file as it was and no stray file beside it.
void SeriesHandlersTest::failedWriteLeavesTheExistingFileWhole() {
    QTemporaryDir folder;
    SeriesForm form;
    form.save.path = folder.filePath("Werteverlauf.csv");
    QFile old(form.save.path);
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("alt\r\n") == 5);
    old.close();
    form.type(typicalRun);
    form.pressBerechnen();
    {
        const FileSizeLimit limit(200);
        QTest::mouseClick(form.find("BSpeichern"), Qt::LeftButton);
    }
    QCOMPARE(form.record.errors, QStringList{refusedSave(form.save.path)});
    QCOMPARE(contentsOf(form.save.path), QByteArray("alt\r\n"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Werteverlauf.csv"});
}

QTEST_MAIN(SeriesHandlersTest)
#include "series_handlers_test.moc"

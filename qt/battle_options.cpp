#include "qt/battle_options.h"

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <variant>

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include "qt/command_line.h"
#include "qt/series_options.h"
#include "qt/grid_options.h"
#include "qt/toolkit_options.h"
#include "calc/battle_table.h"
#include "calc/matchup.h"
#include "calc/table_read.h"
#include "calc/table_stream.h"
#include "form/battle_file.h"

namespace qt {
namespace {

constexpr char tableOption[] = "tabelle";
constexpr char csvOption[] = "csv";
constexpr char standardInput[] = "-";

QString text(const char* utf8) { return QString::fromUtf8(utf8); }

void print(std::FILE* stream, const QString& line) { std::fputs(line.toLocal8Bit().constData(), stream); }

// Qt's options are the toolkit's even when it has left some in the list;
// the series' options are known so that they are not taken for files.
bool parses(const QStringList& arguments, QCommandLineParser& parser) {
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    addSeriesOptions(parser);
    addBattleOptions(parser);
    addGridOptions(parser);
    addToolkitOptions(parser);
    return parser.parse(arguments);
}

// %1 is the name the program was called by.
constexpr char helpLines[] =
    "\n"
    "Kampftabelle:\n"
    "  %1 --tabelle [DATEI]\n"
    "  %1 DATEI\n"
    "      Öffnet das Fenster „Kampftabelle“, mit DATEI darin, falls angegeben.\n"
    "  %1 --csv --tabelle DATEI [Feldoptionen]\n"
    "      Rechnet jede Zeile der Tabelle in DATEI wie die beiden Schaltflächen des\n"
    "      Hauptfensters und schreibt sie mit den Ergebnissen als CSV auf die\n"
    "      Standardausgabe; DATEI „-“ liest die Standardeingabe.\n"
    "DATEI hat eine Kopfzeile und eine Zeile je Kampf, getrennt durch Tabulator,\n"
    "„;“ oder „,“. Eine Spalte, die wie ein Eingabefeld heißt („ATK“ oder\n"
    "„atk“), gibt dessen Text, „Elementresistenz?“ das Häkchen (ja/nein, x/leer,\n"
    "1/0, wahr/falsch, true/false); jede andere Spalte wird unverändert übernommen.\n"
    "Fehlt einem Feld die Spalte oder ist seine Zelle leer, gilt seine Feldoption,\n"
    "ohne sie sein Anfangswert.\n";

// The command line's misuses around the table; %1 is the program's name.
constexpr char twoFilesText[] = "%1: nur eine Datei auf einmal, nicht „%2“ und „%3“; „%1 --help“ zeigt die Optionen.\n";
constexpr char seriesOnlyText[] =
    "%1: die Option „%2“ gehört zum Werteverlauf und gilt nicht mit --tabelle oder einer Datei; „%1 --help“ zeigt "
    "die Optionen.\n";
constexpr char csvFileNeedsTableText[] =
    "%1: --csv mit der Datei „%2“ braucht --tabelle; „%1 --help“ zeigt die Optionen.\n";
constexpr char tableNeedsFileText[] =
    "%1: --csv --tabelle braucht eine Datei oder „-“ für die Standardeingabe; „%1 --help“ zeigt die Optionen.\n";

// Why there is no CSV of the table: %1 is the program's name, %2 the input's name.
constexpr char refusedText[] = "%1: „%2“: %3\n";
constexpr char refusedInputText[] = "%1: Standardeingabe: %2\n";
constexpr char unreadableInputText[] = "%1: Die Standardeingabe konnte nicht gelesen werden.\n";
constexpr char noTemporaryFileText[] =
    "%1: Für die Standardeingabe konnte keine temporäre Datei angelegt werden. Ist im Verzeichnis für temporäre "
    "Dateien (TMPDIR) Platz, und darf dort geschrieben werden?\n";

// Standard output is written in pieces of about this size.
constexpr std::size_t outputPiece = std::size_t{1} << 16;

// Where the table is read from: the named file, or standard input kept in a
// temporary file so that it can be read twice.
struct TableInput {
    QString name;  // as given on the command line
    std::string path;
    std::unique_ptr<QTemporaryFile> copy;

    bool standard() const { return name == QLatin1String(standardInput); }
};

struct Failed {
    QString line;
};

QString unreadable(const TableInput& input, const QString& program) {
    if (input.standard()) return text(unreadableInputText).arg(program);
    return QStringLiteral("%1: %2\n").arg(program, QString::fromStdString(form::battle::openFailure(input.name.toStdString())));
}

// Copies a stream into a temporary file; nothing when that works.
std::optional<Failed> keepCopy(std::FILE* stream, TableInput& input, const QString& program) {
    input.copy = std::make_unique<QTemporaryFile>();
    if (!input.copy->open()) return Failed{text(noTemporaryFileText).arg(program)};
    std::string piece(outputPiece, '\0');
    while (const std::size_t read = std::fread(piece.data(), 1, piece.size(), stream)) {
        if (input.copy->write(piece.data(), static_cast<qint64>(read)) != static_cast<qint64>(read)) {
            return Failed{text(noTemporaryFileText).arg(program)};
        }
    }
    if (std::ferror(stream)) return Failed{unreadable(input, program)};
    if (!input.copy->flush()) return Failed{text(noTemporaryFileText).arg(program)};
    input.path = QFile::encodeName(input.copy->fileName()).toStdString();
    return std::nullopt;
}

// Standard input, and a named pipe or device, can be read only once: they
// are copied first. Nothing when the input can be read as it is, or was copied.
std::optional<Failed> keepOnceReadable(TableInput& input, const QString& program) {
    if (input.standard()) return keepCopy(stdin, input, program);
    const QFileInfo info(input.name);
    if (!info.exists() || info.isFile() || info.isDir()) return std::nullopt;
    std::FILE* stream = std::fopen(input.path.c_str(), "rb");
    if (!stream) return Failed{unreadable(input, program)};
    std::optional<Failed> failed = keepCopy(stream, input, program);
    std::fclose(stream);
    return failed;
}

QString refused(const TableInput& input, const QString& program, const calc::TableRefusal& refusal) {
    const QString notice = QString::fromStdString(calc::tableNotice(refusal));
    if (input.standard()) return text(refusedInputText).arg(program, notice);
    return text(refusedText).arg(program, input.name, notice);
}

// The first pass: the encoding, or why the table is not written at all.
std::variant<calc::TextEncoding, Failed> checkedEncoding(const TableInput& input, const QString& program) {
    std::ifstream file(input.path, std::ios::binary);
    if (!file.is_open()) return Failed{unreadable(input, program)};
    const calc::TableCheck check = calc::checkTable(file);
    if (file.bad()) return Failed{unreadable(input, program)};
    if (check.refusal) return Failed{refused(input, program, *check.refusal)};
    return check.encoding;
}

// The first pass on a thread of its own, so that the second can begin beside
// it; nothing is written before it has ended.
class FirstPass {
public:
    FirstPass(const TableInput& input, const QString& program)
        : thread_([this, &input, &program] { result_ = checkedEncoding(input, program); }) {}
    FirstPass(const FirstPass&) = delete;
    FirstPass& operator=(const FirstPass&) = delete;
    ~FirstPass() { wait(); }

    const std::variant<calc::TextEncoding, Failed>& result() {
        wait();
        return result_;
    }
    // Whether a second pass begun in that encoding may write: the first
    // found no refusal, and the same encoding.
    bool agrees(calc::TextEncoding encoding) {
        const auto* found = std::get_if<calc::TextEncoding>(&result());
        return found && *found == encoding;
    }

private:
    void wait() {
        if (thread_.joinable()) thread_.join();
    }

    std::variant<calc::TextEncoding, Failed> result_ = Failed{};
    std::thread thread_;  // last: it starts once the result is there to be set
};

// The encoding the input's first bytes suggest (the first pass decides):
// UTF-16 after its byte-order mark, Windows-1252 after a byte that cannot be
// UTF-8, else UTF-8.
calc::TextEncoding likelyEncoding(const TableInput& input) {
    std::ifstream file(input.path, std::ios::binary);
    std::string bytes(outputPiece, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    calc::EncodingProbe probe;
    probe.feed(bytes);
    const calc::TextEncoding probed = probe.encoding();
    if (probed == calc::TextEncoding::utf16le || probed == calc::TextEncoding::utf16be) return probed;
    return probe.maybeUtf8() ? calc::TextEncoding::utf8 : calc::TextEncoding::windows1252;
}

void flush(std::string& out) {
    std::fwrite(out.data(), 1, out.size(), stdout);
    out.clear();
}

// A bounded queue of batches between two threads; the producer closes it
// after its last batch.
template <typename Item>
class Channel {
public:
    void push(Item item) {
        std::unique_lock lock(mutex_);
        notFull_.wait(lock, [&] { return items_.size() < capacity; });
        items_.push_back(std::move(item));
        lock.unlock();
        notEmpty_.notify_one();
    }
    void close() {
        {
            const std::lock_guard lock(mutex_);
            closed_ = true;
        }
        notEmpty_.notify_all();
    }
    // The next batch; nothing once the channel is closed and empty.
    std::optional<Item> pop() {
        std::unique_lock lock(mutex_);
        notEmpty_.wait(lock, [&] { return !items_.empty() || closed_; });
        if (items_.empty()) return std::nullopt;
        Item item = std::move(items_.front());
        items_.pop_front();
        lock.unlock();
        notFull_.notify_one();
        return item;
    }
    // Adds a batch if there is room; else drops it.
    void tryPush(Item item) {
        {
            const std::lock_guard lock(mutex_);
            if (items_.size() >= capacity) return;
            items_.push_back(std::move(item));
        }
        notEmpty_.notify_one();
    }
    // A batch if one is waiting, without waiting for one.
    std::optional<Item> tryPop() {
        std::unique_lock lock(mutex_);
        if (items_.empty()) return std::nullopt;
        Item item = std::move(items_.front());
        items_.pop_front();
        lock.unlock();
        notFull_.notify_one();
        return item;
    }

private:
    static constexpr std::size_t capacity = 2;
    std::mutex mutex_;
    std::condition_variable notEmpty_;
    std::condition_variable notFull_;
    std::deque<Item> items_;
    bool closed_ = false;
};

// Rows travel between the threads in batches of this many.
constexpr std::size_t batchRows = 1024;

using Batch = std::vector<calc::BattleRow>;

// Reads the rows on one thread, computes them on a second and writes them as
// CSV on this one: the reading and the writing overlap the calculations,
// which run on one thread as in a window, and at most a few batches are held
// at a time. Written batches go back to the reader, so that their rows'
// strings are filled again rather than allocated anew. The header is written
// once mayWrite agrees, before any row; when it does not, nothing is written
// (false).
bool computeAndWrite(calc::TableStream& stream, const calc::BattleTable& table, const calc::Columns& columns,
                     const calc::Matchup& defaults, std::string header, const std::function<bool()>& mayWrite) {
    std::atomic<bool> stop = false;
    Channel<Batch> read;
    Channel<Batch> computed;
    Channel<Batch> written;
    std::thread reader([&] {
        calc::TableRecord record;
        for (bool more = true; more && !stop;) {
            Batch batch = written.tryPop().value_or(Batch{});
            batch.resize(batchRows);
            std::size_t filled = 0;
            while (filled < batchRows && (more = stream.next(record))) {
                std::swap(batch[filled++].cells, record.cells);
            }
            batch.resize(filled);
            if (filled > 0) read.push(std::move(batch));
        }
        read.close();
    });
    std::thread calculator([&] {
        calc::BattleRowComputer computer(columns, defaults, table.separator);
        while (std::optional<Batch> batch = read.pop()) {
            if (stop) continue;
            for (calc::BattleRow& row : *batch) computer.compute(row);
            computed.push(std::move(*batch));
        }
        computed.close();
    });
    const bool writes = mayWrite();
    if (!writes) {
        stop = true;
        while (computed.pop()) {
        }
    }
    std::string out = std::move(header);
    out.reserve(2 * outputPiece);
    while (std::optional<Batch> rows = computed.pop()) {
        for (const calc::BattleRow& row : *rows) calc::appendBattleCsvRow(out, table, row);
        if (out.size() >= outputPiece) flush(out);
        written.tryPush(std::move(*rows));
    }
    if (writes) flush(out);
    reader.join();
    calculator.join();
    return writes;
}

// What the second pass came to: held back, with nothing written, because
// the first pass did not agree; or written, up to a failure, if any.
struct SecondPass {
    bool heldBack = false;
    std::optional<Failed> failed;
};

// The second pass: the header's columns decide, then the rows are read,
// computed and written, once mayWrite agrees.
SecondPass writeRows(const TableInput& input, calc::TextEncoding encoding, const calc::Matchup& defaults,
                     rtl::Separator separator, const QString& program, const std::function<bool()>& mayWrite) {
    auto failed = [&](Failed failure) { return mayWrite() ? SecondPass{false, std::move(failure)} : SecondPass{true, {}}; };
    std::ifstream file(input.path, std::ios::binary);
    if (!file.is_open()) return failed(Failed{unreadable(input, program)});
    calc::TableStream stream(file, encoding);
    calc::BattleTable table;
    table.header = stream.header();
    table.separator = separator;
    const calc::Columns columns = calc::columnsOf(table.header);
    if (const auto refusal = stream.refusal() ? stream.refusal() : columns.refusal) {
        return failed(Failed{refused(input, program, *refusal)});
    }
    std::string header;
    calc::appendBattleCsvHeader(header, table);
    if (!computeAndWrite(stream, table, columns, defaults, std::move(header), mayWrite)) return {true, {}};
    // The input changed between the two passes.
    if (file.bad()) return {false, Failed{unreadable(input, program)}};
    if (stream.refusal()) return {false, Failed{refused(input, program, *stream.refusal())}};
    return {};
}

int writeBattleCsv(const QCommandLineParser& parser, const QString& file, const QString& program) {
    const rtl::Separator separator = commandLineSeparator();
    auto fail = [](const Failed& failed) {
        print(stderr, failed.line);
        return static_cast<int>(exitBadOption);
    };
    if (const std::optional<QString> problem = unreadableFieldOption(parser, separator)) {
        return fail({QStringLiteral("%1: %2\n").arg(program, *problem)});
    }
    calc::Matchup defaults = calc::startingMatchup();
    applyFieldOptions(parser, defaults);

    TableInput input{file, QFile::encodeName(file).toStdString(), nullptr};
    if (const auto failed = keepOnceReadable(input, program)) return fail(*failed);
    // Both passes at once, the second in the encoding the start suggests; it
    // writes only once the first has found nothing against it, and begins
    // again in the first's encoding where that turned out another.
    FirstPass first(input, program);
    const calc::TextEncoding likely = likelyEncoding(input);
    SecondPass second = writeRows(input, likely, defaults, separator, program, [&] { return first.agrees(likely); });
    if (second.heldBack) {
        if (const auto* failed = std::get_if<Failed>(&first.result())) return fail(*failed);
        const calc::TextEncoding encoding = std::get<calc::TextEncoding>(first.result());
        second = writeRows(input, encoding, defaults, separator, program, [] { return true; });
    }
    if (second.failed) return fail(*second.failed);
    return exitDone;
}

std::optional<QString> misuse(const QCommandLineParser& parser, const QString& program) {
    const QStringList files = parser.positionalArguments();
    const bool table = parser.isSet(text(tableOption));
    if (files.size() > 1) return text(twoFilesText).arg(program, files[0], files[1]);
    if (!table && files.isEmpty()) return std::nullopt;
    if (const std::optional<QString> series = firstSeriesOnlyOption(parser)) return text(seriesOnlyText).arg(program, *series);
    if (!parser.isSet(text(csvOption))) return std::nullopt;
    if (!table) return text(csvFileNeedsTableText).arg(program, files[0]);
    if (files.isEmpty()) return text(tableNeedsFileText).arg(program);
    return std::nullopt;
}

}  // namespace

void addBattleOptions(QCommandLineParser& parser) {
    QCommandLineOption option(text(tableOption));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
}

QString battleHelpText(const QString& program) { return text(helpLines).arg(program); }

std::optional<int> answerBattleOptions(const QCommandLineParser& parser, const QString& program) {
    if (const std::optional<QString> line = misuse(parser, program)) {
        print(stderr, *line);
        return exitBadOption;
    }
    if (parser.isSet(text(tableOption)) && parser.isSet(text(csvOption))) {
        return writeBattleCsv(parser, parser.positionalArguments().first(), program);
    }
    return std::nullopt;
}

bool opensBattleWindow(const QStringList& arguments) {
    QCommandLineParser parser;
    if (!parses(arguments, parser) || parser.isSet(text(csvOption))) return false;
    return parser.isSet(text(tableOption)) || parser.positionalArguments().size() == 1;
}

std::optional<QString> battleFile(const QStringList& arguments) {
    QCommandLineParser parser;
    if (!parses(arguments, parser) || parser.positionalArguments().size() != 1) return std::nullopt;
    return parser.positionalArguments().first();
}

}  // namespace qt

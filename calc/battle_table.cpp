#include "calc/battle_table.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "form/layout.h"
#include "rtl/read_decimal.h"
#include "rtl/read_syntax.h"

namespace calc {
namespace {

// ---- Cell texts ----

// What a cell may have around it that does not count: ASCII blanks, tabs and
// no-break spaces (UTF-8).
constexpr std::string_view blanks[] = {" ", "\t", "\xC2\xA0"};

bool mayBeBlank(char c) { return c == ' ' || c == '\t' || c == '\xC2' || c == '\xA0'; }

// The cell without the blanks around it.
std::string_view trimmedAround(std::string_view cell) {
    for (bool cut = true; cut;) {
        cut = false;
        for (std::string_view blank : blanks) {
            for (; cell.starts_with(blank); cut = true) cell.remove_prefix(blank.size());
            for (; cell.ends_with(blank); cut = true) cell.remove_suffix(blank.size());
        }
    }
    return cell;
}

inline std::string_view trimmed(std::string_view cell) {
    // Most cells have nothing around them: one look at each end.
    if (cell.empty() || (!mayBeBlank(cell.front()) && !mayBeBlank(cell.back()))) return cell;
    return trimmedAround(cell);
}

char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string asciiFolded(std::string_view text) {
    std::string folded(text);
    std::transform(folded.begin(), folded.end(), folded.begin(), asciiLower);
    return folded;
}

// Whether two texts are equal with ASCII letters in either case.
bool equalFolded(std::string_view text, std::string_view lower) {
    return text.size() == lower.size() &&
           std::equal(text.begin(), text.end(), lower.begin(), [](char c, char l) { return asciiLower(c) == l; });
}

// The check box's caption in the main window, which also names its column.
std::string_view checkBoxCaption() { return form::control(form::mainWindow, "CBElementresistenz").caption; }

// A cell read by the main window's rule; nothing where that rule fails.
class NumberReader {
public:
    explicit NumberReader(rtl::Separator separator) : separator_(rtl::utf8(separator)) {}

    std::optional<double> operator()(std::string_view cell) const {
        const auto decimal = rtl::scanDecimal(cell, separator_);
        if (!decimal) return std::nullopt;
        const rtl::Conversion conversion = rtl::toDouble(*decimal);
        if (conversion.range != rtl::Range::fitsDouble) return std::nullopt;
        return conversion.value;
    }

private:
    std::string separator_;
};

// ---- One row ----

std::string cellsWord(std::size_t count) { return std::to_string(count) + (count == 1 ? " Zelle" : " Zellen"); }

std::string lengthHint(std::size_t cells, std::size_t header) {
    return "Die Zeile hat " + cellsWord(cells) + ", die Kopfzeile " + std::to_string(header) +
           "; sie wurde nicht berechnet.";
}

std::string checkBoxHint(std::string_view cell) {
    return "„" + std::string(cell) + "“ in der Spalte „" + std::string(checkBoxCaption()) +
           "“ ist weder ja noch nein; die Zeile wurde nicht berechnet.";
}

// The row's matchup: the defaults' texts where the row has no field cell or
// an empty one, its cells typed over them, its check-box cell's tick; or why
// the row is not computed. Fields without a column keep what matchup holds.
std::optional<std::string> typeRow(const Columns& columns, const std::vector<std::string>& cells,
                                   const Matchup& defaults, Matchup& matchup) {
    matchup.elementResistanceTicked = defaults.elementResistanceTicked;
    for (std::size_t c = 0; c < cells.size(); ++c) {
        const ColumnRole& role = columns.roles[c];
        if (role.kind == ColumnRole::Kind::field) {
            const std::string& cell = trimmed(cells[c]).empty() ? defaults.text(role.field) : cells[c];
            matchup.text(role.field).assign(cell);
        } else if (role.kind == ColumnRole::Kind::checkBox) {
            const std::optional<bool> ticked = checkBoxWord(cells[c]);
            if (!ticked) return checkBoxHint(cells[c]);
            matchup.elementResistanceTicked = *ticked;
        }
    }
    return std::nullopt;
}

// Computes row from its cells with matchup and result as working room
// (matchup holds the defaults' texts for the fields without a column); the
// results' strings are swapped in, so that their room is kept on both sides.
void computeInPlace(const Columns& columns, const Matchup& defaults, MatchupRunner& runner, Matchup& matchup,
                    MatchupResult& result, BattleRow& row) {
    row.hint.clear();
    if (row.cells.size() != columns.roles.size()) {
        row.hint = lengthHint(row.cells.size(), columns.roles.size());
        for (std::string& text : row.texts) text.clear();
        row.values.fill(std::nullopt);
        return;
    }
    if (auto hint = typeRow(columns, row.cells, defaults, matchup)) {
        row.hint = std::move(*hint);
        for (std::string& text : row.texts) text.clear();
        row.values.fill(std::nullopt);
        return;
    }
    runner.run(matchup, result);
    std::swap(row.texts, result.texts);
    row.values = result.values;
    std::swap(row.hint, result.hint);
}

// ---- Sorting ----

// What a row sorts by: numbers before texts, empty cells after both. Kept
// beside the row's index, so that sorting moves them together and compares
// without looking anything up.
struct SortEntry {
    enum class Kind { number, text, empty };
    Kind kind = Kind::empty;
    double number = 0;
    std::string_view folded;  // a text with case and umlauts folded
    std::string_view text;    // the cell as it stands, for ties
    std::size_t row = 0;

    bool operator<(const SortEntry& other) const {
        if (kind != other.kind) return kind < other.kind;
        if (kind == Kind::number) return number < other.number;
        if (const int order = folded.compare(other.folded)) return order < 0;
        return text < other.text;
    }
};

// German umlauts and ß as the letters they sort with, in UTF-8.
struct Fold {
    std::string_view from;
    std::string_view to;
};
constexpr Fold umlautFolds[] = {
    {"\xC3\xA4", "a"}, {"\xC3\x84", "a"}, {"\xC3\xB6", "o"}, {"\xC3\x96", "o"}, {"\xC3\xBC", "u"},
    {"\xC3\x9C", "u"}, {"\xC3\x9F", "ss"}, {"\xE1\xBA\x9E", "ss"},
};

std::string sortFolded(std::string_view text) {
    std::string folded;
    folded.reserve(text.size());
    while (!text.empty()) {
        if (static_cast<unsigned char>(text.front()) < 0x80) {  // ASCII: no umlaut starts here
            folded += asciiLower(text.front());
            text.remove_prefix(1);
            continue;
        }
        const auto fold = std::find_if(std::begin(umlautFolds), std::end(umlautFolds),
                                       [&](const Fold& f) { return text.starts_with(f.from); });
        if (fold != std::end(umlautFolds)) {
            folded.append(fold->to);
            text.remove_prefix(fold->from.size());
        } else {
            folded += asciiLower(text.front());
            text.remove_prefix(1);
        }
    }
    return folded;
}

// The entry of a row's cell; a text's folding is kept in `folded`.
SortEntry sortEntry(std::string_view cell, const NumberReader& read, std::string& folded) {
    SortEntry entry;
    entry.text = cell;
    if (trimmed(cell).empty()) return entry;
    if (const auto number = read(cell)) {
        entry.kind = SortEntry::Kind::number;
        entry.number = *number;
    } else {
        entry.kind = SortEntry::Kind::text;
        folded = sortFolded(cell);
    }
    return entry;
}

// A row's cell in the header's order, without building the row.
std::string_view cellAt(const BattleTable& table, const BattleRow& row, std::size_t column) {
    const std::size_t inputs = table.header.size();
    if (column < inputs) return column < row.cells.size() ? std::string_view(row.cells[column]) : std::string_view();
    if (column < inputs + seriesColumns.size()) return row.texts[column - inputs];
    return row.hint;
}

// ---- Writing ----

template <typename AppendLine>
std::string written(const BattleTable& table, std::span<const std::size_t> order, std::string out,
                    AppendLine&& line) {
    auto guarded = [&](std::vector<std::string> cells) {
        for (std::string& cell : cells) cell = guardFormula(cell, table.separator);
        line(out, cells);
    };
    guarded(battleHeader(table));
    for (std::size_t r : order) guarded(battleCells(table, table.rows.at(r)));
    return out;
}

}  // namespace

ColumnRole columnRole(std::string_view header) {
    struct Names {
        std::string caption, commandLine;
    };
    static const std::array<Names, inputFields.size()> names = [] {
        std::array<Names, inputFields.size()> all;
        for (std::size_t i = 0; i < inputFields.size(); ++i) {
            all[i] = {asciiFolded(fieldCaption(inputFields[i])), commandLineName(inputFields[i])};
        }
        return all;
    }();
    const std::string name = asciiFolded(trimmed(header));
    if (name == asciiFolded(checkBoxCaption())) return {ColumnRole::Kind::checkBox};
    for (std::size_t i = 0; i < inputFields.size(); ++i) {
        if (name == names[i].caption || name == names[i].commandLine) return {ColumnRole::Kind::field, inputFields[i]};
    }
    return {};
}

Columns columnsOf(std::span<const std::string> header) {
    Columns columns;
    std::vector<ColumnRole> named;  // the fields and the check box, each once
    for (const std::string& cell : header) {
        const ColumnRole role = columnRole(cell);
        columns.roles.push_back(role);
        if (role.kind == ColumnRole::Kind::carried) continue;
        if (std::find(named.begin(), named.end(), role) != named.end() && !columns.refusal) {
            const std::string name =
                role.kind == ColumnRole::Kind::field ? fieldCaption(role.field) : std::string(checkBoxCaption());
            columns.refusal = TableRefusal{TableRefusal::Kind::fieldTwice, 0, name, 0};
        }
        named.push_back(role);
    }
    if (named.empty()) columns.refusal = TableRefusal{TableRefusal::Kind::noField, 0, {}, 0};
    return columns;
}

std::optional<bool> checkBoxWord(std::string_view cell) {
    struct Word {
        std::string_view word;
        bool ticked;
    };
    static constexpr Word words[] = {
        {"ja", true},    {"nein", false},  {"x", true},    {"", false},      {"1", true},
        {"0", false},    {"wahr", true},   {"falsch", false}, {"true", true}, {"false", false},
    };
    const std::string_view word = trimmed(cell);
    for (const Word& w : words) {
        if (equalFolded(word, w.word)) return w.ticked;
    }
    return std::nullopt;
}

BattleRow computeBattleRow(const Columns& columns, std::vector<std::string> cells, const Matchup& defaults,
                           MatchupRunner& runner) {
    BattleRow row;
    row.cells = std::move(cells);
    Matchup matchup = defaults;
    MatchupResult result;
    computeInPlace(columns, defaults, runner, matchup, result, row);
    return row;
}

BattleRowComputer::BattleRowComputer(const Columns& columns, const Matchup& defaults, rtl::Separator separator)
    : columns_(columns), defaults_(defaults), runner_(separator), matchup_(defaults) {}

void BattleRowComputer::compute(BattleRow& row) {
    computeInPlace(columns_, defaults_, runner_, matchup_, result_, row);
}

BattleTable computeBattleTable(std::string_view bytes, const Matchup& defaults, rtl::Separator separator,
                               std::size_t maxRows) {
    BattleTable table;
    table.separator = separator;
    ReadResult read = readTable(bytes, maxRows);
    Columns columns;
    if (!read.refusal) columns = columnsOf(read.table.header);
    if (const auto refusal = read.refusal ? read.refusal : columns.refusal) {
        table.refusal = refusal;
        table.notice = tableNotice(*refusal);
        return table;
    }
    table.header = std::move(read.table.header);
    table.rows.reserve(read.table.rows.size());
    MatchupRunner runner(separator);
    for (std::vector<std::string>& cells : read.table.rows) {
        table.rows.push_back(computeBattleRow(columns, std::move(cells), defaults, runner));
    }
    return table;
}

std::size_t battleColumnCount(const BattleTable& table) { return table.header.size() + seriesColumns.size() + 1; }

std::vector<std::string> battleHeader(const BattleTable& table) {
    std::vector<std::string> header = table.header;
    for (Field column : seriesColumns) header.push_back(fieldCaption(column));
    header.emplace_back(hintCaption);
    return header;
}

std::vector<std::string> battleCells(const BattleTable& table, const BattleRow& row) {
    std::vector<std::string> cells;
    cells.reserve(battleColumnCount(table));
    cells.assign(row.cells.begin(), row.cells.begin() + std::min(row.cells.size(), table.header.size()));
    cells.resize(table.header.size());
    cells.insert(cells.end(), row.texts.begin(), row.texts.end());
    cells.push_back(row.hint);
    return cells;
}

bool battleRightAligned(const BattleTable& table, std::size_t column) {
    if (column >= table.header.size()) return column + 1 < battleColumnCount(table);  // the results, not Hinweis
    if (columnRole(table.header[column]).kind == ColumnRole::Kind::field) return true;
    const NumberReader read(table.separator);
    return std::all_of(table.rows.begin(), table.rows.end(), [&](const BattleRow& row) {
        const std::string_view cell = cellAt(table, row, column);
        return trimmed(cell).empty() || read(cell).has_value();
    });
}

std::vector<std::size_t> sortedOrder(const BattleTable& table, std::optional<SortKey> key) {
    std::vector<std::size_t> order(table.rows.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    if (!key || key->column >= battleColumnCount(table)) return order;

    const NumberReader read(table.separator);
    std::vector<std::string> folded(table.rows.size());  // not resized: the entries view its texts
    std::vector<SortEntry> entries(table.rows.size());
    for (std::size_t r = 0; r < entries.size(); ++r) {
        entries[r] = sortEntry(cellAt(table, table.rows[r], key->column), read, folded[r]);
        entries[r].folded = folded[r];
        entries[r].row = r;
    }

    const bool descending = key->descending;
    std::stable_sort(entries.begin(), entries.end(), [descending](const SortEntry& x, const SortEntry& y) {
        const bool xEmpty = x.kind == SortEntry::Kind::empty;
        const bool yEmpty = y.kind == SortEntry::Kind::empty;
        if (xEmpty || yEmpty) return !xEmpty;  // empty cells last, in either direction
        return descending ? y < x : x < y;
    });
    for (std::size_t i = 0; i < entries.size(); ++i) order[i] = entries[i].row;
    return order;
}

namespace {

bool runsAsFormula(std::string_view cell, rtl::Separator separator) {
    constexpr std::string_view formulaStarts = "=+-@\t\r";
    if (cell.empty() || formulaStarts.find(cell.front()) == formulaStarts.npos) return false;
    return !NumberReader(separator)(cell);
}

}  // namespace

std::string guardFormula(std::string_view cell, rtl::Separator separator) {
    if (runsAsFormula(cell, separator)) return "'" + std::string(cell);
    return std::string(cell);
}

std::string battleTabText(const BattleTable& table, std::span<const std::size_t> order) {
    return written(table, order, {},
                   [](std::string& out, std::span<const std::string> cells) { appendTabLine(out, cells); });
}

std::string battleCsv(const BattleTable& table, std::span<const std::size_t> order, ByteOrderMark mark) {
    std::string out(mark == ByteOrderMark::with ? utf8ByteOrderMark : "");
    appendBattleCsvHeader(out, table);
    for (std::size_t r : order) appendBattleCsvRow(out, table, table.rows.at(r));
    return out;
}

namespace {

// The cells of one line, guarded, as CSV: each cell copied into a set of
// strings kept per thread, so that a table written row by row allocates
// nothing per row.
template <typename CellAt>
void appendGuardedCsvLine(std::string& out, const BattleTable& table, CellAt&& cellAt) {
    thread_local std::vector<std::string> cells;
    cells.resize(battleColumnCount(table));
    for (std::size_t c = 0; c < cells.size(); ++c) {
        const std::string_view cell = cellAt(c);
        cells[c].clear();
        if (runsAsFormula(cell, table.separator)) cells[c] += '\'';
        cells[c] += cell;
    }
    appendCsvLine(out, cells, csvDelimiter(table.separator));
}

}  // namespace

void appendBattleCsvHeader(std::string& out, const BattleTable& table) {
    const std::vector<std::string> header = battleHeader(table);
    appendGuardedCsvLine(out, table, [&](std::size_t c) { return std::string_view(header[c]); });
}

void appendBattleCsvRow(std::string& out, const BattleTable& table, const BattleRow& row) {
    appendGuardedCsvLine(out, table, [&](std::size_t c) { return cellAt(table, row, c); });
}

}  // namespace calc

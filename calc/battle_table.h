#pragma once
// The Kampftabelle: a designer's table (calc/table_read.h) with a row per
// matchup. A column whose header names an input field (its caption in the
// main window or its command-line name, in any case, blanks around it
// ignored) gives that field; "Elementresistenz?" gives the check box; every
// other column is carried through unchanged. Each row is computed as the
// main window's two presses (calc/matchup.h) and keeps the seven result
// texts and a Hinweis. Texts are UTF-8.
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/matchup.h"
#include "calc/series_table.h"
#include "calc/table_read.h"
#include "rtl/decimal_separator.h"

namespace calc {

// What a column of the input is.
struct ColumnRole {
    enum class Kind { carried, field, checkBox };
    Kind kind = Kind::carried;
    Field field = Field::EATK;  // for Kind::field

    friend bool operator==(const ColumnRole&, const ColumnRole&) = default;
};

// The role a header cell gives its column.
ColumnRole columnRole(std::string_view header);

// The roles of a header's columns; a refusal (noField, fieldTwice) when no
// column is a field or the check box, or one of them is named twice.
struct Columns {
    std::vector<ColumnRole> roles;
    std::optional<TableRefusal> refusal;
};
Columns columnsOf(std::span<const std::string> header);

// A check-box cell: ja/nein, x/empty, 1/0, wahr/falsch, true/false in any
// case, blanks around ignored; nothing for any other word.
std::optional<bool> checkBoxWord(std::string_view cell);

struct BattleRow {
    std::vector<std::string> cells;  // the input row's cells as they came
    std::array<std::string, seriesColumns.size()> texts;
    std::array<std::optional<double>, seriesColumns.size()> values;
    // The presses' notices and failures (as a series row's hint), or why the
    // row was not computed (more or fewer cells than the header, a check-box
    // word that is neither yes nor no).
    std::string hint;
};

// Computes one row: its field cells, where not empty, replace the defaults'
// texts; the check-box cell its tick.
BattleRow computeBattleRow(const Columns& columns, std::vector<std::string> cells, const Matchup& defaults,
                           MatchupRunner& runner);

// Computes rows as computeBattleRow does, one row after another in place: a
// row's cells stay, its former results and hint are overwritten, and the
// strings of both are reused, so that a table computed row by row allocates
// little per row.
class BattleRowComputer {
public:
    BattleRowComputer(const Columns& columns, const Matchup& defaults, rtl::Separator separator);
    // Computes row from row.cells.
    void compute(BattleRow& row);

private:
    const Columns& columns_;
    const Matchup& defaults_;
    MatchupRunner runner_;
    Matchup matchup_;
    MatchupResult result_;
};

struct BattleTable {
    std::vector<std::string> header;  // the input's header cells as they came
    rtl::Separator separator = U'.';  // the rows were read and written with it
    std::vector<BattleRow> rows;
    // Set when the table was refused as a whole (rows empty), with the
    // window's notice for it (tableNotice).
    std::optional<TableRefusal> refusal;
    std::optional<std::string> notice;
};

// Reads and computes a whole table (the window's way: at most maxRows rows).
BattleTable computeBattleTable(std::string_view bytes, const Matchup& defaults, rtl::Separator separator,
                               std::size_t maxRows = maxWindowRows);

// The table as it is shown and written: the input's columns, the seven
// result columns (fieldCaption of seriesColumns), "Hinweis".
std::size_t battleColumnCount(const BattleTable& table);
std::vector<std::string> battleHeader(const BattleTable& table);
// A row's cells in the header's order: its input cells padded or cut to the
// header's width, the results, the Hinweis.
std::vector<std::string> battleCells(const BattleTable& table, const BattleRow& row);
// Whether a column is shown right-aligned: the result columns, the fields'
// columns, and a carried column whose cells are all numbers or empty.
bool battleRightAligned(const BattleTable& table, std::size_t column);

// A column to sort by (in the header's order), and the direction.
struct SortKey {
    std::size_t column = 0;
    bool descending = false;

    friend bool operator==(const SortKey&, const SortKey&) = default;
};

// The rows' order when sorted by that key: numbers (read by the main
// window's rule with the table's separator) as numbers, before texts, texts
// as texts (case and umlauts folded), empty cells last; stable, so rows that
// compare equal keep their order; descending reverses the comparison, not
// the stability. Without a key, the input order.
std::vector<std::size_t> sortedOrder(const BattleTable& table, std::optional<SortKey> key);

// A cell as a spreadsheet must not run it: a text that begins with "=", "+",
// "-", "@", a tab or a carriage return and is not a number (by the reading
// rule with that separator) gets a leading apostrophe.
std::string guardFormula(std::string_view cell, rtl::Separator separator);

// The header and the rows in that order, every cell guarded: tab-separated
// as the series' clipboard text, and CSV as the series' file.
std::string battleTabText(const BattleTable& table, std::span<const std::size_t> order);
std::string battleCsv(const BattleTable& table, std::span<const std::size_t> order, ByteOrderMark mark);

// battleCsv's lines one at a time, for a table written row by row (its rows
// need not be in table.rows): the header's line, and one row's.
void appendBattleCsvHeader(std::string& out, const BattleTable& table);
void appendBattleCsvRow(std::string& out, const BattleTable& table, const BattleRow& row);

}  // namespace calc

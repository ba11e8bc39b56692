#include "calc/battle_table.h"

namespace calc {

ColumnRole columnRole(std::string_view) { return {}; }
Columns columnsOf(std::span<const std::string>) { return {}; }
std::optional<bool> checkBoxWord(std::string_view) { return std::nullopt; }
BattleRow computeBattleRow(const Columns&, std::vector<std::string> cells, const Matchup&, MatchupRunner&) {
    return {std::move(cells), {}, {}, {}};
}
BattleTable computeBattleTable(std::string_view, const Matchup&, rtl::Separator separator, std::size_t) {
    BattleTable table;
    table.separator = separator;
    return table;
}
std::size_t battleColumnCount(const BattleTable& table) { return table.header.size() + seriesColumns.size() + 1; }
std::vector<std::string> battleHeader(const BattleTable& table) { return table.header; }
std::vector<std::string> battleCells(const BattleTable&, const BattleRow& row) { return row.cells; }
bool battleRightAligned(const BattleTable&, std::size_t) { return false; }
std::vector<std::size_t> sortedOrder(const BattleTable& table, std::optional<SortKey>) {
    std::vector<std::size_t> order(table.rows.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    return order;
}
std::string guardFormula(std::string_view cell, rtl::Separator) { return std::string(cell); }
std::string battleTabText(const BattleTable&, std::span<const std::size_t>) { return {}; }
std::string battleCsv(const BattleTable&, std::span<const std::size_t>, ByteOrderMark) { return {}; }

}  // namespace calc

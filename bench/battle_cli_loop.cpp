// The bare calculation loop that the Kampftabelle's command line is measured
// against (bench/battle_cli.sh): the same table's rows, read and turned into
// matchups beforehand, each run through one MatchupRunner, nothing written.
// Prints "loop ROWS SECONDS" for the loop alone.
// Usage: battle_cli_loop SEPARATOR FILE   (SEPARATOR "." or ",")
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "calc/battle_table.h"
#include "calc/matchup.h"
#include "calc/table_read.h"

namespace {

// The table's rows as matchups: a field's cell over the starting text, the
// check box's word as its tick.
std::vector<calc::Matchup> matchupsOf(const calc::TextTable& table) {
    const calc::Columns columns = calc::columnsOf(table.header);
    std::vector<calc::Matchup> matchups;
    matchups.reserve(table.rows.size());
    for (const std::vector<std::string>& cells : table.rows) {
        calc::Matchup matchup = calc::startingMatchup();
        for (std::size_t c = 0; c < cells.size() && c < columns.roles.size(); ++c) {
            const calc::ColumnRole& role = columns.roles[c];
            if (role.kind == calc::ColumnRole::Kind::field && !cells[c].empty()) matchup.text(role.field) = cells[c];
            if (role.kind == calc::ColumnRole::Kind::checkBox) {
                matchup.elementResistanceTicked = calc::checkBoxWord(cells[c]).value_or(false);
            }
        }
        matchups.push_back(std::move(matchup));
    }
    return matchups;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const rtl::Separator separator = argv[1][0] == ',' ? U',' : U'.';
    std::ifstream file(argv[2], std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const calc::ReadResult read = calc::readTable(bytes, static_cast<std::size_t>(-1));
    if (read.refusal) return 1;
    const std::vector<calc::Matchup> matchups = matchupsOf(read.table);

    calc::MatchupRunner runner(separator);
    calc::MatchupResult result;
    std::size_t shown = 0;  // keeps the results alive
    const auto start = std::chrono::steady_clock::now();
    for (const calc::Matchup& matchup : matchups) {
        runner.run(matchup, result);
        shown += result.texts[0].size() + result.hint.size();
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::printf("loop %zu %.6f %zu\n", matchups.size(), took.count(), shown);
    return 0;
}

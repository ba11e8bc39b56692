// What the Kampftabelle's window saves for a table file, without the
// byte-order mark: the one truth the command line's CSV is held to.
// Usage: battle_csv_reference SEPARATOR FILE [FIELD=TEXT]... [elementresistenz]
// SEPARATOR is "." or ","; FIELD a field's command-line name ("atk").
#include <cstdio>
#include <fstream>
#include <iterator>
#include <numeric>
#include <string>
#include <vector>

#include "calc/battle_table.h"
#include "calc/matchup.h"

namespace {

bool setField(calc::Matchup& matchup, const std::string& argument) {
    if (argument == "elementresistenz") return matchup.elementResistanceTicked = true;
    const std::size_t equals = argument.find('=');
    for (calc::Field field : calc::inputFields) {
        if (argument.substr(0, equals) == calc::commandLineName(field)) {
            matchup.text(field) = argument.substr(equals + 1);
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    const rtl::Separator separator = argv[1][0] == ',' ? U',' : U'.';
    std::ifstream file(argv[2], std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    calc::Matchup defaults = calc::startingMatchup();
    for (int i = 3; i < argc; ++i) {
        if (!setField(defaults, argv[i])) return 2;
    }
    const calc::BattleTable table = calc::computeBattleTable(bytes, defaults, separator, static_cast<std::size_t>(-1));
    if (table.refusal) return 1;
    std::vector<std::size_t> order(table.rows.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    const std::string csv = calc::battleCsv(table, order, calc::ByteOrderMark::without);
    std::fwrite(csv.data(), 1, csv.size(), stdout);
    return 0;
}

// A Kampftabelle of 10,000 rows: read and computed as the window does, and
// beside it the bare loop of the same matchups through one MatchupRunner,
// the least that computing them can cost. Then sorting it by a number column
// and by a text column, and its CSV.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "calc/battle_table.h"

namespace {

using calc::Field;

constexpr std::size_t rowCount = 10000;

// The enemies differ in every field the table names; the others are the
// window's.
struct Enemy {
    std::string name, atk, weapon, def, hp, dex, agi;
};

Enemy enemy(std::size_t i) {
    return {"Gegner " + std::to_string(i * 7919 % rowCount), std::to_string(100 + i % 50), "30,5",
            std::to_string(50 + i % 100), std::to_string(500 + i), "50", std::to_string(30 + i % 40)};
}

std::string tableText() {
    std::string text = "Name;ATK;Waffe;DEF;HP;TEM (Dex);Tem (Agi)\r\n";
    for (std::size_t i = 0; i < rowCount; ++i) {
        const Enemy e = enemy(i);
        text += e.name + ";" + e.atk + ";" + e.weapon + ";" + e.def + ";" + e.hp + ";" + e.dex + ";" + e.agi + "\r\n";
    }
    return text;
}

std::vector<calc::Matchup> matchups() {
    std::vector<calc::Matchup> all;
    for (std::size_t i = 0; i < rowCount; ++i) {
        const Enemy e = enemy(i);
        calc::Matchup m = calc::startingMatchup();
        m.text(Field::EATK) = e.atk;
        m.text(Field::EWaffe) = e.weapon;
        m.text(Field::EDEF) = e.def;
        m.text(Field::EHP) = e.hp;
        m.text(Field::EDex) = e.dex;
        m.text(Field::EAgi) = e.agi;
        all.push_back(std::move(m));
    }
    return all;
}

calc::BattleTable computedTable(benchmark::State& state, const std::string& text) {
    calc::BattleTable table = calc::computeBattleTable(text, calc::startingMatchup(), U',');
    if (table.rows.size() != rowCount) state.SkipWithError("not 10,000 rows");
    return table;
}

void BM_BattleTableTenThousandRows(benchmark::State& state) {
    const std::string text = tableText();
    for (auto _ : state) benchmark::DoNotOptimize(computedTable(state, text));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * rowCount));
}
BENCHMARK(BM_BattleTableTenThousandRows)->Unit(benchmark::kMillisecond);

void BM_BareLoopTenThousandMatchups(benchmark::State& state) {
    const std::vector<calc::Matchup> all = matchups();
    calc::MatchupResult result;
    for (auto _ : state) {
        calc::MatchupRunner runner(U',');
        for (const calc::Matchup& m : all) {
            runner.run(m, result);
            benchmark::DoNotOptimize(result);
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * rowCount));
}
BENCHMARK(BM_BareLoopTenThousandMatchups)->Unit(benchmark::kMillisecond);

// Column 4 is HP (numbers), column 0 the names (texts).
void sortEachIteration(benchmark::State& state, std::size_t column) {
    const calc::BattleTable table = computedTable(state, tableText());
    for (auto _ : state) benchmark::DoNotOptimize(calc::sortedOrder(table, calc::SortKey{column, true}));
}
void BM_BattleSortByNumbers(benchmark::State& state) { sortEachIteration(state, 4); }
BENCHMARK(BM_BattleSortByNumbers)->Unit(benchmark::kMillisecond);
void BM_BattleSortByTexts(benchmark::State& state) { sortEachIteration(state, 0); }
BENCHMARK(BM_BattleSortByTexts)->Unit(benchmark::kMillisecond);

void BM_BattleCsvTenThousandRows(benchmark::State& state) {
    const calc::BattleTable table = computedTable(state, tableText());
    const std::vector<std::size_t> order = calc::sortedOrder(table, std::nullopt);
    for (auto _ : state) benchmark::DoNotOptimize(calc::battleCsv(table, order, calc::ByteOrderMark::with));
}
BENCHMARK(BM_BattleCsvTenThousandRows)->Unit(benchmark::kMillisecond);

}  // namespace

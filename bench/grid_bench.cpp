// The Kreuztabelle's 100 × 100 cells (each two presses on one in-memory
// window), their colours, and the grid's CSV: typical inputs, and inputs
// where every cell ends in a notice and a failure, the slowest path.
#include <benchmark/benchmark.h>

#include "calc/grid.h"
#include "calc/grid_colours.h"

namespace {

using calc::Field;

// ATK 50 to 149 down the rows against DEF 0 to 99 along the columns.
calc::GridInputs hundredByHundred() {
    calc::GridInputs inputs = calc::startingGridInputs(U',');
    inputs.matchup.text(Field::EWaffe) = "30";
    inputs.matchup.text(Field::EHP) = "500";
    inputs.matchup.text(Field::EAgi) = "50";
    inputs.matchup.text(Field::EDex) = "45";
    inputs.rows = {"50", "149", "1"};
    inputs.columns = {"0", "99", "1"};
    return inputs;
}

void expectTenThousandCells(benchmark::State& state, const calc::Grid& grid) {
    if (grid.cells.size() != calc::maxGridRows * calc::maxGridColumns) state.SkipWithError("not 100 x 100 cells");
}

void computeEachIteration(benchmark::State& state, const calc::GridInputs& inputs) {
    for (auto _ : state) {
        calc::Grid grid = calc::computeGrid(inputs);
        expectTenThousandCells(state, grid);
        benchmark::DoNotOptimize(grid);
    }
}

void BM_GridHundredByHundred(benchmark::State& state) { computeEachIteration(state, hundredByHundred()); }
BENCHMARK(BM_GridHundredByHundred)->Unit(benchmark::kMillisecond);

// DEF above the attack (the no-damage notice) and Dex 0 (a division failure)
// in every cell.
void BM_GridHundredByHundredOfNoticesAndFailures(benchmark::State& state) {
    calc::GridInputs inputs = hundredByHundred();
    inputs.matchup.text(Field::EDex) = "0";
    inputs.columns = {"500", "599", "1"};
    computeEachIteration(state, inputs);
}
BENCHMARK(BM_GridHundredByHundredOfNoticesAndFailures)->Unit(benchmark::kMillisecond);

// The grid computed and coloured, as Berechnen does before the front-end paints.
void BM_GridHundredByHundredWithColours(benchmark::State& state) {
    const calc::GridInputs inputs = hundredByHundred();
    for (auto _ : state) {
        calc::Grid grid = calc::computeGrid(inputs);
        expectTenThousandCells(state, grid);
        benchmark::DoNotOptimize(calc::gridColours(grid, form::heat::Mode::colours));
    }
}
BENCHMARK(BM_GridHundredByHundredWithColours)->Unit(benchmark::kMillisecond);

void BM_GridColoursHundredByHundred(benchmark::State& state) {
    const calc::Grid grid = calc::computeGrid(hundredByHundred());
    expectTenThousandCells(state, grid);
    for (auto _ : state) benchmark::DoNotOptimize(calc::gridColours(grid, form::heat::Mode::colours));
}
BENCHMARK(BM_GridColoursHundredByHundred)->Unit(benchmark::kMillisecond);

void BM_GridCsvHundredByHundred(benchmark::State& state) {
    const calc::Grid grid = calc::computeGrid(hundredByHundred());
    expectTenThousandCells(state, grid);
    for (auto _ : state) benchmark::DoNotOptimize(calc::gridCsv(grid, calc::ByteOrderMark::with));
}
BENCHMARK(BM_GridCsvHundredByHundred)->Unit(benchmark::kMillisecond);

}  // namespace

// A series of 1,000 rows (each two presses on an in-memory window), and its
// CSV: typical inputs, and inputs where every row ends in a notice and a
// failure, the slowest path.
#include <benchmark/benchmark.h>

#include "calc/series.h"
#include "calc/series_table.h"

namespace {

using calc::Field;

// 1,000 rows of eighths from `from`.
calc::SeriesInputs thousandRows(Field varied, const char* from, const char* to) {
    calc::SeriesInputs inputs = calc::startingInputs(U',');
    inputs.text(Field::EATK) = "120";
    inputs.text(Field::EWaffe) = "30";
    inputs.text(Field::EDEF) = "100";
    inputs.text(Field::EHP) = "500";
    inputs.text(Field::EAgi) = "50";
    inputs.text(Field::EDex) = "45";
    inputs.varied = varied;
    inputs.from = from;
    inputs.to = to;
    inputs.step = "0,125";
    return inputs;
}

void expectThousandRows(benchmark::State& state, const calc::Series& series) {
    if (series.rows.size() != calc::maxSeriesRows) state.SkipWithError("not 1,000 rows");
}

void computeEachIteration(benchmark::State& state, const calc::SeriesInputs& inputs) {
    for (auto _ : state) {
        calc::Series series = calc::computeSeries(inputs);
        expectThousandRows(state, series);
        benchmark::DoNotOptimize(series);
    }
}

void BM_SeriesThousandRows(benchmark::State& state) {
    computeEachIteration(state, thousandRows(Field::EATK, "0", "124,875"));
}
BENCHMARK(BM_SeriesThousandRows)->Unit(benchmark::kMillisecond);

// DEF above the attack (the no-damage notice) and Dex 0 (a division failure)
// in every row.
void BM_SeriesThousandRowsOfNoticesAndFailures(benchmark::State& state) {
    calc::SeriesInputs inputs = thousandRows(Field::EDEF, "500", "624,875");
    inputs.text(Field::EDex) = "0";
    computeEachIteration(state, inputs);
}
BENCHMARK(BM_SeriesThousandRowsOfNoticesAndFailures)->Unit(benchmark::kMillisecond);

void BM_SeriesCsvThousandRows(benchmark::State& state) {
    const calc::Series series = calc::computeSeries(thousandRows(Field::EATK, "0", "124,875"));
    expectThousandRows(state, series);
    for (auto _ : state) benchmark::DoNotOptimize(calc::seriesCsv(series, calc::ByteOrderMark::with));
}
BENCHMARK(BM_SeriesCsvThousandRows)->Unit(benchmark::kMillisecond);

}  // namespace

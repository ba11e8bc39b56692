// The series chart's geometry for 1,000 rows (the most a series has), with a
// gap every 50 rows: the target is well under 10 ms.
#include <benchmark/benchmark.h>

#include <cmath>

#include "form/chart.h"

namespace {

form::chart::Input thousandRows() {
    using form::chart::AxisSide;
    using form::chart::PlotSide;
    using form::chart::Style;
    form::chart::Input input;
    input.xCaption = "ATK";
    input.separator = U',';
    // The value lists start empty and are filled by position, so the order here has to match that
    // of the values array below.
    input.plotted = {
        {{}, Style::Line, PlotSide::Lower, AxisSide::Left, {118, 72, 168}, "Schläge", true},
        {{}, Style::Line, PlotSide::Upper, AxisSide::Left, {31, 119, 180}, "Reiner Schaden"},
        {{}, Style::BandHigh, PlotSide::Upper, AxisSide::Left, {174, 199, 232}, "Geringst- bis höchstmöglicher Schaden"},
        {{}, Style::BandLow, PlotSide::Upper, AxisSide::Left, {174, 199, 232}, ""},
        {{}, Style::Line, PlotSide::Lower, AxisSide::Right, {222, 110, 0}, "absolute Trefferwahrscheinlichkeit (%)"},
    };
    for (int row = 0; row < 1000; ++row) {
        const double atk = 0.5 * row;
        // Rows 7, 57 and so on to 957 are the gaps, 20 in all; they still get an x and an empty
        // value per series, so the lists stay equally long.
        const bool gap = row % 50 == 7;
        const double damage = 4 * atk - 100;
        // Hits exist only for positive damage, which also rules out a division by zero: row 50
        // gives 4 * 25 - 100 = 0 and no hits, row 51 gives damage 2 and 2500 hits.
        const std::optional<double> values[] = {damage > 0 ? std::optional<double>(std::ceil(5000 / damage))
                                                           : std::nullopt,
                                                damage, 1.2 * damage, 0.8 * damage, 95 - atk / 10};
        input.x.push_back(atk);
        for (std::size_t c = 0; c < input.plotted.size(); ++c) {
            input.plotted[c].values.push_back(gap ? std::nullopt : values[c]);
        }
    }
    return input;
}

void BM_ChartGeometry1000Rows(benchmark::State& state) {
    // Built before the timed loop, so that only the layout and the chart's destruction count.
    const form::chart::Input input = thousandRows();
    for (auto _ : state) {
        form::chart::Chart chart = form::chart::layoutChart(input, {0, 0, 784, 302});
        benchmark::DoNotOptimize(chart);
    }
}
BENCHMARK(BM_ChartGeometry1000Rows)->Unit(benchmark::kMicrosecond);

}  // namespace

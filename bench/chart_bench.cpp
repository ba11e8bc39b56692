// The series chart's geometry for 1,000 rows (the most a series has), with a
// gap every 50 rows: the target is well under 10 ms.
#include <benchmark/benchmark.h>

#include <cmath>

#include "form/chart.h"

namespace {

form::chart::Input thousandRows() {
    form::chart::Input input;
    input.xCaption = "ATK";
    input.pureDamageCaption = "Reiner Schaden";
    input.hitsCaption = "Schläge";
    input.hitProbabilityCaption = "absolute Trefferwahrscheinlichkeit";
    input.separator = U',';
    for (int row = 0; row < 1000; ++row) {
        const double atk = 0.5 * row;
        const bool gap = row % 50 == 7;
        const auto value = [&](double v) { return gap ? std::nullopt : std::optional<double>(v); };
        const double damage = 4 * atk - 100;
        input.x.push_back(atk);
        input.pureDamage.push_back(value(damage));
        input.highestDamage.push_back(value(1.2 * damage));
        input.lowestDamage.push_back(value(0.8 * damage));
        input.hits.push_back(damage > 0 ? value(std::ceil(5000 / damage)) : std::nullopt);
        input.hitProbability.push_back(value(95 - atk / 10));
    }
    return input;
}

void BM_ChartGeometry1000Rows(benchmark::State& state) {
    const form::chart::Input input = thousandRows();
    for (auto _ : state) {
        form::chart::Chart chart = form::chart::layoutChart(input, {0, 0, 784, 302});
        benchmark::DoNotOptimize(chart);
    }
}
BENCHMARK(BM_ChartGeometry1000Rows)->Unit(benchmark::kMicrosecond);

}  // namespace

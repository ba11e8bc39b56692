// Showing typical results, against the C library's exponent formatting of the
// same values as the yardstick.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>

#include "rtl/show_number.h"

namespace {

struct Typical {
    rtl::Extended value;
    int decimals;
};

// Damage figures and hit probabilities as the calculations produce them.
constexpr std::array<Typical, 14> typical = {{
    {400, 0}, {800, 0}, {-200, 0}, {7, 0}, {4711, 0}, {999999, 0}, {82.65, 0},
    {400, 2}, {82.65, 2}, {-200, 2}, {100, 2}, {12.5, 2}, {123456, 2}, {0.3, 2},
}};

void BM_ShowNumberTypical(benchmark::State& state) {
    for (auto _ : state) {
        for (const Typical& t : typical) benchmark::DoNotOptimize(rtl::showNumber(t.value, t.decimals, U','));
    }
    state.SetItemsProcessed(state.iterations() * typical.size());
}
BENCHMARK(BM_ShowNumberTypical);

void BM_SnprintfExponentTypical(benchmark::State& state) {
    char text[64];
    for (auto _ : state) {
        for (const Typical& t : typical) {
            benchmark::DoNotOptimize(std::snprintf(text, sizeof text, "%.17Le", t.value));
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * typical.size());
}
BENCHMARK(BM_SnprintfExponentTypical);

}  // namespace

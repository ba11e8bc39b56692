// Showing typical results, against the C library's exponent formatting of the
// same values as the yardstick.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <limits>

#include "rtl/show_number.h"

namespace {

struct Typical {
    rtl::Extended value;
    int decimals;
};

// Damage figures and hit probabilities as the calculations produce them.
const std::array<Typical, 14> typical = {{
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

// Magnitudes beyond the short exact path (below 2^-60 or from 2^64 on), whose
// digits come from big integers: from just past it to the ends of the range.
struct Extreme {
    rtl::Extended value;
    const char* name;
};
const std::array<Extreme, 8> extremes = {{
    {1e20, "1e20"}, {1e-20, "1e-20"}, {1e100, "1e100"}, {1e-100, "1e-100"},
    {std::numeric_limits<double>::max(), "largest double"},
    {std::numeric_limits<double>::denorm_min(), "smallest double"},
    {std::numeric_limits<rtl::Extended>::max(), "largest extended"},
    {std::numeric_limits<rtl::Extended>::denorm_min(), "smallest extended"},
}};

void BM_ShowNumberExtremes(benchmark::State& state) {
    const Extreme& extreme = extremes[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state) benchmark::DoNotOptimize(rtl::showNumber(extreme.value, 2, U','));
    state.SetLabel(extreme.name);
}
BENCHMARK(BM_ShowNumberExtremes)->DenseRange(0, extremes.size() - 1);

void BM_SnprintfExponentTypical(benchmark::State& state) {
    char text[64];
    for (auto _ : state) {
        for (const Typical& t : typical) {
            benchmark::DoNotOptimize(std::snprintf(text, sizeof text, "%.17Le", static_cast<long double>(static_cast<double>(t.value))));
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * typical.size());
}
BENCHMARK(BM_SnprintfExponentTypical);

}  // namespace

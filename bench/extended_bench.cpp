// Each extended operation alone, the software type against the x87's long
// double, in nanoseconds per operation. Operands are normal values of mixed
// magnitude, drawn once.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <random>

#include "rtl/extended.h"
#include "rtl/soft_extended.h"

namespace {

constexpr std::size_t count = 1024;

template <typename E>
const std::array<E, count>& operands() {
    // One array per type, filled on the first call for that type; the fixed seed makes the draw
    // repeatable.
    static const std::array<E, count> values = [] {
        std::array<E, count> drawn{};
        std::mt19937_64 random(1);
        std::uniform_real_distribution<double> magnitude(-1e6, 1e6);
        // The divisor runs from 1 to 1000 and so is never zero. Dividing in E lets a quotient use
        // more bits than a double holds, as 1 / 3 does, so that storing to double has rounding to
        // do.
        for (E& value : drawn) value = E(magnitude(random)) / E(static_cast<std::int32_t>(random() % 1000 + 1));
        return drawn;
    }();
    return values;
}

template <typename E, typename Operation>
void run(benchmark::State& state, Operation operation) {
    // Fetched before the loop, which keeps the drawing of the operands out of the measured time.
    const auto& values = operands<E>();
    std::size_t i = 0;
    for (auto _ : state) {
        // Each value is paired with its neighbour, and the last, 1023, with 0. The index steps and
        // loads are part of the time for both types.
        benchmark::DoNotOptimize(operation(values[i], values[(i + 1) % count]));
        i = (i + 1) % count;
    }
    state.SetItemsProcessed(state.iterations());
}

template <typename E> void BM_Add(benchmark::State& s) { run<E>(s, [](E a, E b) { return a + b; }); }
template <typename E> void BM_Subtract(benchmark::State& s) { run<E>(s, [](E a, E b) { return a - b; }); }
template <typename E> void BM_Multiply(benchmark::State& s) { run<E>(s, [](E a, E b) { return a * b; }); }
template <typename E> void BM_Divide(benchmark::State& s) { run<E>(s, [](E a, E b) { return a / b; }); }
template <typename E> void BM_Less(benchmark::State& s) { run<E>(s, [](E a, E b) { return a < b; }); }
template <typename E> void BM_Equal(benchmark::State& s) { run<E>(s, [](E a, E b) { return a == b; }); }
// run passes a second operand to every operation; the ones with a single operand ignore it.
template <typename E> void BM_Ceil(benchmark::State& s) { run<E>(s, [](E a, E) { return rtl::ceil(a); }); }
template <typename E> void BM_StoreToDouble(benchmark::State& s) { run<E>(s, [](E a, E) { return static_cast<double>(a); }); }
template <typename E> void BM_FromDouble(benchmark::State& s) {
    run<E>(s, [](E a, E) { return E{static_cast<double>(a)}; });  // the store, then the load back
}
// Has its own loop because its operand is a counting integer, not a drawn value.
template <typename E> void BM_FromInt32(benchmark::State& s) {
    std::int32_t i = 0;
    for (auto _ : s) benchmark::DoNotOptimize(E(i++));
    s.SetItemsProcessed(s.iterations());
}

// The second registration has no semicolon; the one after each use supplies it.
#define BOTH_TYPES(bench) BENCHMARK_TEMPLATE(bench, long double); BENCHMARK_TEMPLATE(bench, rtl::SoftExtended)
BOTH_TYPES(BM_Add);
BOTH_TYPES(BM_Subtract);
BOTH_TYPES(BM_Multiply);
BOTH_TYPES(BM_Divide);
BOTH_TYPES(BM_Less);
BOTH_TYPES(BM_Equal);
BOTH_TYPES(BM_Ceil);
BOTH_TYPES(BM_StoreToDouble);
BOTH_TYPES(BM_FromDouble);
BOTH_TYPES(BM_FromInt32);

}  // namespace

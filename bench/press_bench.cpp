// One damage press and one hit press on a fake window, with typical inputs.
// Built twice (bench/CMakeLists.txt): with the x87's long double and with the
// software type; bench/press.sh runs the two alternately and compares them.
#include <benchmark/benchmark.h>

#include "calc/damage.h"
#include "calc/hit_probability.h"
#include "tests/fake_window.h"
#include "tests/random_sources.h"

namespace {

using calc::Field;

void BM_DamagePress(benchmark::State& state) {
    test::FakeWindow window;
    test::ConstantRandom random(7);
    window.fields = {{Field::EATK, "120"}, {Field::EWaffe, "30"}, {Field::EDEF, "100"}, {Field::EHP, "500"}, {Field::EElement, "100"}};
    for (auto _ : state) calc::runDamageCalculation(window, random);
    benchmark::DoNotOptimize(window.fields);
}
BENCHMARK(BM_DamagePress);

void BM_HitPress(benchmark::State& state) {
    test::FakeWindow window;
    window.fields = {{Field::EHitrate, "95"}, {Field::EEVA, "5"}, {Field::EAgi, "50"}, {Field::EDex, "45"}};
    for (auto _ : state) calc::runHitProbability(window);
    benchmark::DoNotOptimize(window.fields);
}
BENCHMARK(BM_HitPress);

}  // namespace

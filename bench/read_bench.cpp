// Reading field texts: typical short inputs against the C library's strtod on
// the same texts, and very long pasted texts, whose cost must grow linearly.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <string>

#include "rtl/read_number.h"

namespace {

// The kind of texts users type into the fields, with a comma and with a full stop.
const std::array<std::string, 5> typicalComma = {"120", "30", "12,5", "-100", "999999"};
const std::array<std::string, 5> typicalFullStop = {"120", "30", "12.5", "-100", "999999"};

void BM_ReadNumberTypical(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::string& text : typicalComma) benchmark::DoNotOptimize(rtl::readNumber(text, U','));
    }
    state.SetItemsProcessed(state.iterations() * typicalComma.size());
}
BENCHMARK(BM_ReadNumberTypical);

void BM_StrtodTypical(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::string& text : typicalFullStop) {
            char* end = nullptr;
            benchmark::DoNotOptimize(std::strtod(text.c_str(), &end));
            benchmark::DoNotOptimize(end);
        }
    }
    state.SetItemsProcessed(state.iterations() * typicalFullStop.size());
}
BENCHMARK(BM_StrtodTypical);

// "0," followed by n digits "1": every digit is significant.
void BM_ReadNumberLongDigits(benchmark::State& state) {
    const std::string text = "0," + std::string(state.range(0), '1');
    for (auto _ : state) benchmark::DoNotOptimize(rtl::readNumber(text, U','));
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_ReadNumberLongDigits)->RangeMultiplier(4)->Range(1 << 10, 1 << 20)->Complexity(benchmark::oN);

// n zeros, then a 1: the significant digit comes last.
void BM_ReadNumberLongZeros(benchmark::State& state) {
    const std::string text = std::string(state.range(0), '0') + "1";
    for (auto _ : state) benchmark::DoNotOptimize(rtl::readNumber(text, U','));
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_ReadNumberLongZeros)->RangeMultiplier(4)->Range(1 << 10, 1 << 20)->Complexity(benchmark::oN);

}  // namespace

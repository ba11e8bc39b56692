// Reading a designer's table: 10,000 rows of 10 cells as the window reads
// them, and 1,000,000 rows through the command line's two passes.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "calc/table_read.h"
#include "calc/table_stream.h"

namespace {

// A header and `rows` rows of 10 cells: a name, a quoted note and numbers
// with a decimal comma, as a German spreadsheet saves them.
std::string tableOf(std::size_t rows) {
    std::string text = "Name;Notiz;ATK;Waffe;Elementresistenz;TEM (Dex);Hit-Rate (Waffe);DEF;HP;Tem (Agi)\r\n";
    for (std::size_t row = 0; row < rows; ++row) {
        const std::string n = std::to_string(row);
        text += "Gegner " + n + ";\"Höhle; Ebene 2\";" + n + ",5;30;0;25;95,5;" + n + ";1000;12\r\n";
    }
    return text;
}

void BM_ReadTable10000Rows(benchmark::State& state) {
    const std::string bytes = tableOf(10'000);
    for (auto _ : state) benchmark::DoNotOptimize(calc::readTable(bytes));
    state.SetItemsProcessed(state.iterations() * 10'000);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_ReadTable10000Rows)->Unit(benchmark::kMillisecond);

// Both passes, the second taking one row at a time.
void BM_StreamTable1000000Rows(benchmark::State& state) {
    const std::string bytes = tableOf(1'000'000);
    for (auto _ : state) {
        std::istringstream first(bytes);
        const calc::TableCheck check = calc::checkTable(first);
        std::istringstream second(bytes);
        calc::TableStream stream(second, check.encoding);
        calc::TableRecord record;
        std::size_t cells = 0;
        while (stream.next(record)) cells += record.cells.size();
        benchmark::DoNotOptimize(cells);
    }
    state.SetItemsProcessed(state.iterations() * 1'000'000);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_StreamTable1000000Rows)->Unit(benchmark::kMillisecond);

}  // namespace

// The Kreuztabelle on the offscreen platform: a grid of 100 × 100 cells
// computed by Berechnen, shown with its colours and legend (the visible part
// of the grid and the legend drawn into images), and the showing alone; and
// the memory the program holds before and after 1,000 such recalculations.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>

#include "qt/Unit4.h"
#include "qt/heat_legend.h"
#include "qt/table_view.h"
#include "calc/grid_colours.h"

namespace {

// Boxes never open here: every grid of the benchmark computes.
class NoDialogs final : public qt::Dialogs {
public:
    void showNotice(QWidget&, const QString&) override {}
    void showError(QWidget&, const QString&) override {}
};

constexpr int side = 100;

// ATK 0 … 99 against DEF 0 … 99, Schläge: every cell a different matchup.
struct Window {
    Window() : form(std::make_unique<NoDialogs>()) {
        const std::pair<const char*, const char*> texts[] = {
            {"EWaffe", "35"},        {"EHP", "500"},          {"EDex", "40"},           {"EZeilenVon", "0"},
            {"EZeilenBis", "99"},    {"EZeilenSchritt", "1"}, {"ESpaltenVon", "0"},     {"ESpaltenBis", "99"},
            {"ESpaltenSchritt", "1"}};
        for (const auto& [field, text] : texts) form.findChild<QLineEdit*>(field)->setText(text);
        form.show();
        grid = form.findChild<qt::TableView*>("SGKreuz");
        berechnen = form.findChild<QPushButton*>("BBerechnen");
        cells = QImage(grid->size(), QImage::Format_ARGB32_Premultiplied);
        legend = QImage(form.legend().size(), QImage::Format_ARGB32_Premultiplied);
    }

    // Berechnen, and the grid with its headers and the legend painted.
    void press() {
        berechnen->click();
        paint();
    }
    void paint() {
        grid->render(&cells);
        form.legend().render(&legend);
    }

    TForm4 form;
    qt::TableView* grid;
    QPushButton* berechnen;
    QImage cells, legend;
};

long residentKilobytes() {
    long pages = 0, resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return resident * 4;
}

void BM_HundredByHundredComputedAndShown(benchmark::State& state) {
    Window window;
    for (auto _ : state) {
        window.press();
        if (window.grid->model()->rowCount() != side || window.grid->model()->columnCount() != side) {
            state.SkipWithError("not 100 x 100 cells");
        }
    }
}
BENCHMARK(BM_HundredByHundredComputedAndShown)->Unit(benchmark::kMillisecond);

// The toolkit's share: the same grid and colours shown and painted again.
void BM_HundredByHundredShown(benchmark::State& state) {
    Window window;
    window.press();
    const calc::Grid grid = window.form.handlers().grid();
    const form::heat::HeatMap colours = calc::gridColours(grid, form::heat::Mode::colours);
    for (auto _ : state) {
        window.form.showGrid(grid, colours);
        window.paint();
    }
}
BENCHMARK(BM_HundredByHundredShown)->Unit(benchmark::kMillisecond);

// The resident memory after 50 presses (everything warmed up) and after
// 1,000 more: their difference is what recalculating keeps.
void BM_ThousandRecalculationsKeepNoMemory(benchmark::State& state) {
    Window window;
    for (auto _ : state) {
        for (int i = 0; i < 50; ++i) window.press();
        const long warm = residentKilobytes();
        for (int i = 0; i < 1000; ++i) window.press();
        state.counters["warm_kB"] = double(warm);
        state.counters["growth_kB"] = double(residentKilobytes() - warm);
    }
}
BENCHMARK(BM_ThousandRecalculationsKeepNoMemory)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "de_DE.UTF-8");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

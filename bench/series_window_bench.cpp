// The series window on the offscreen platform: 1,000 rows computed and shown
// (Berechnen pressed, the table filled and drawn, the chart laid out and
// painted into an image), and the memory the process holds over 1,000
// recalculations.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <memory>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "qt/Unit2.h"
#include "qt/chart_view.h"
#include "qt/table_view.h"

namespace {

// Boxes never open here: every series of the benchmark computes.
class NoDialogs final : public qt::Dialogs {
public:
    void showNotice(QWidget&, const QString&) override {}
    void showError(QWidget&, const QString&) override {}
};

struct Window {
    Window() : form(std::make_unique<NoDialogs>()) {
        // DEF varied in 1,000 steps from 0 to 399.6: damage, hits and the hit
        // probability in every row, no damage from DEF 300 on.
        calc::SeriesInputs inputs = calc::startingInputs(form.decimalSeparator());
        inputs.text(calc::Field::EATK) = "120";
        inputs.text(calc::Field::EWaffe) = "30";
        inputs.text(calc::Field::EHP) = "500";
        inputs.text(calc::Field::EDex) = "60";
        inputs.text(calc::Field::EAgi) = "40";
        inputs.varied = calc::Field::EDEF;
        inputs.from = "0";
        inputs.to = "399,6";
        inputs.step = "0,4";
        form.setInputs(inputs);
        form.show();
        table = form.findChild<qt::TableView*>("SGVerlauf");
        chart = form.findChild<qt::ChartView*>("PBVerlauf");
        berechnen = form.findChild<QPushButton*>("BBerechnen");
        tableImage = QImage(table->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
        chartImage = QImage(chart->size(), QImage::Format_ARGB32_Premultiplied);
    }

    // Berechnen, then what the screen would get: the table's visible part
    // and the whole chart, each drawn into an image.
    void computeAndShow() {
        berechnen->click();
        table->viewport()->render(&tableImage);
        chartImage.fill(Qt::white);
        QPainter painter(&chartImage);
        qt::paintChart(painter, chart->chart(), chart->area(), 11);
    }

    TForm2 form;
    qt::TableView* table;
    qt::ChartView* chart;
    QPushButton* berechnen;
    QImage tableImage, chartImage;
};

// The resident set size in KiB, from the kernel's status of this process.
long residentKib() {
    std::ifstream status("/proc/self/status");
    for (std::string key; status >> key;) {
        if (key == "VmRSS:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
    }
    return -1;
}

void BM_ThousandRowsComputedAndShown(benchmark::State& state) {
    Window window;
    for (auto _ : state) {
        window.computeAndShow();
        if (window.form.series().rows.size() != 1000) state.SkipWithError("not 1,000 rows");
    }
}
BENCHMARK(BM_ThousandRowsComputedAndShown)->Unit(benchmark::kMillisecond);

// Memory flat: the resident size once the first recalculations have filled
// the caches, and its growth over the next 1,000.
void BM_ResidentSizeOverThousandRecalculations(benchmark::State& state) {
    Window window;
    for (auto _ : state) {
        for (int i = 0; i < 200; ++i) window.computeAndShow();
        const long before = residentKib();
        for (int i = 0; i < 1000; ++i) window.computeAndShow();
        const long after = residentKib();
        state.counters["rss_before_kib"] = double(before);
        state.counters["rss_after_kib"] = double(after);
        state.counters["rss_growth_kib"] = double(after - before);
    }
}
BENCHMARK(BM_ResidentSizeOverThousandRecalculations)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "de_DE.UTF-8");  // the inputs are written with a decimal comma
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

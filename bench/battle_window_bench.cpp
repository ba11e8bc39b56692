// The Kampftabelle on the offscreen platform: a file of 10,000 matchups read,
// every row computed and the table shown (the file opened as a dropped one
// is, the visible part of the table drawn into an image); then the same rows
// sorted by a column and shown again.
#include <benchmark/benchmark.h>

#include <memory>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>

#include "qt/Unit3.h"
#include "qt/table_view.h"

namespace {

// Boxes never open here: every table of the benchmark computes.
class NoDialogs final : public qt::Dialogs {
public:
    void showNotice(QWidget&, const QString&) override {}
    void showError(QWidget&, const QString&) override {}
};

constexpr int rows = 10000;

// Enemies with a name, an area and every field of the defender, a decimal
// comma and the check box, each row different; damage, hits and the hit
// probability in every row.
QByteArray enemies() {
    QByteArray table = "Gegner;Gebiet;DEF;HP;Tem (Agi);Ausweichrate (EVA);Elementresistenz?\r\n";
    for (int i = 0; i < rows; ++i) {
        table += QStringLiteral("Gegner %1;Gebiet %2;%3;%4;%5;%6,5;%7\r\n")
                     .arg(i).arg(i % 17).arg(i % 250).arg(100 + i).arg(10 + i % 60).arg(i % 30)
                     .arg(i % 3 ? "nein" : "ja")
                     .toUtf8();
    }
    return table;
}

struct Window {
    Window() : form(std::make_unique<NoDialogs>()) {
        QFile file(folder.filePath("Gegner.csv"));
        if (!file.open(QIODevice::WriteOnly) || file.write(enemies()) < 0) qFatal("cannot write the table");
        path = file.fileName();
        form.findChild<QLineEdit*>("EATK")->setText("120");
        form.findChild<QLineEdit*>("EWaffe")->setText("35");
        form.findChild<QLineEdit*>("EDex")->setText("40");
        form.show();
        table = form.findChild<qt::TableView*>("SGKampf");
        image = QImage(table->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    }

    void draw() { table->viewport()->render(&image); }

    QTemporaryDir folder;
    QString path;
    TForm3 form;
    qt::TableView* table;
    QImage image;
};

void BM_TenThousandRowsReadComputedAndShown(benchmark::State& state) {
    Window window;
    for (auto _ : state) {
        window.form.openFile(window.path);
        window.draw();
        if (window.table->model()->rowCount() != rows) state.SkipWithError("not 10,000 rows");
    }
}
BENCHMARK(BM_TenThousandRowsReadComputedAndShown)->Unit(benchmark::kMillisecond);

// A click on the HP column's header, alternately ascending and descending.
void BM_TenThousandRowsSortedAndShown(benchmark::State& state) {
    Window window;
    window.form.openFile(window.path);
    for (auto _ : state) {
        emit window.table->headerClicked(3);
        window.draw();
    }
}
BENCHMARK(BM_TenThousandRowsSortedAndShown)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "de_DE.UTF-8");  // the table is written with a decimal comma
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

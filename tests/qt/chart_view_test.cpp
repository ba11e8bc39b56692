// The chart as painted: the widget grabbed and its pixels read where the
// chart's geometry puts the line, the band, the legend and a tick label,
// and along a gap, where nothing of the broken line may show.
#include <cmath>

#include <QImage>
#include <QTest>

#include "qt/application.h"
#include "form/series_window.h"
#include "series_fixture.h"

using test::SeriesForm;
namespace series = form::series;
using namespace form::chart;

namespace {

// Antialiased edges blend with what lies below; a line's middle does not.
bool near(QRgb pixel, form::Rgb colour, int tolerance = 40) {
    return std::abs(qRed(pixel) - colour.red) <= tolerance && std::abs(qGreen(pixel) - colour.green) <= tolerance &&
           std::abs(qBlue(pixel) - colour.blue) <= tolerance;
}

// The image is in device pixels, the geometry in the widget's.
QRgb pixelAt(const QImage& image, Point p) {
    const double scale = image.devicePixelRatio();
    return image.pixel(int(std::floor(p.x * scale)), int(std::floor(p.y * scale)));
}

Point between(Point a, Point b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

// The frame's border is drawn over the lines: a line along it shows the border.
bool insideFrame(Point p, const Box& frame) {
    constexpr double border = 2.5;
    return p.x > frame.left + border && p.x < frame.right() - border && p.y > frame.top + border &&
           p.y < frame.bottom() - border;
}

// The x position of a value, between the axis' outer ticks.
double xOf(const Axis& axis, double value) {
    const Tick& first = axis.ticks.front();
    const Tick& last = axis.ticks.back();
    return first.position + (value - first.value) / (last.value - first.value) * (last.position - first.position);
}

QString described(QRgb pixel) { return QString("rgb(%1, %2, %3)").arg(qRed(pixel)).arg(qGreen(pixel)).arg(qBlue(pixel)); }

}  // namespace

class ChartViewTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void linesAndBandsWhereTheGeometryPutsThem();
    void aGapShowsNothingOfItsLine();
    void legendAndLabelsWhereTheGeometryPutsThem();
    void repaintedForANewSize();

private:
    // DEF 0 to 400: no damage from 300 on, so Schläge has no value there.
    void compute(SeriesForm& form) {
        form.type({{"EATK", "120"}, {"EWaffe", "30"}, {"EHP", "500"}, {"EDex", "60"}, {"EAgi", "40"},
                   {"EVon", "0"}, {"EBis", "400"}, {"ESchritt", "10"}});
        form.vary("EDEF");
        form.pressBerechnen();
    }
};

void ChartViewTest::initTestCase() { qt::prepareApplication(*qApp); }

void ChartViewTest::linesAndBandsWhereTheGeometryPutsThem() {
    SeriesForm form;
    QVERIFY(form.showActive());
    compute(form);
    const QImage image = form.chart().grab().toImage();
    const Chart& chart = form.chart().chart();
    QCOMPARE(image.deviceIndependentSize().toSize(), form.chart().size());
    QVERIFY(!chart.damage.lines.empty() && !chart.damage.bands.empty() && chart.hits.lines.size() == 2);

    int checked = 0;
    for (const Plot* plot : {&chart.damage, &chart.hits}) {
        for (const Line& line : plot->lines) {
            QVERIFY(!line.runs.empty());
            for (const std::vector<Point>& run : line.runs) {
                for (std::size_t i = 1; i < run.size(); i += 3) {
                    const Point middle = between(run[i - 1], run[i]);
                    if (!insideFrame(middle, plot->frame)) continue;
                    ++checked;
                    QVERIFY2(near(pixelAt(image, middle), line.colour),
                             qPrintable(QString("%1 at %2,%3").arg(described(pixelAt(image, middle))).arg(middle.x).arg(middle.y)));
                }
            }
        }
    }
    QVERIFY2(checked >= 20, qPrintable(QString("%1 points checked").arg(checked)));
    // Inside the band, half-way between its upper edge and the line's run.
    const Band& band = chart.damage.bands.front();
    const std::vector<Point>& edge = band.polygons.front();
    const Point upper = edge[3];
    const std::vector<Point>& run = chart.damage.lines.front().runs.front();
    const Point onLine = run[3];
    QCOMPARE(upper.x, onLine.x);
    QVERIFY(upper.y < onLine.y - 6);
    const Point inBand = {upper.x + 0.5, (upper.y + onLine.y) / 2};
    QVERIFY2(near(pixelAt(image, inBand), band.colour, 8), qPrintable(described(pixelAt(image, inBand))));
}

void ChartViewTest::aGapShowsNothingOfItsLine() {
    SeriesForm form;
    QVERIFY(form.showActive());
    compute(form);
    const QImage image = form.chart().grab().toImage();
    const Chart& chart = form.chart().chart();
    const Plot& hits = chart.hits;
    const Line* schlaege = nullptr;
    for (const Line& line : hits.lines) {
        if (line.runs.size() == 1 && line.runs.front().size() == 30) schlaege = &line;  // DEF 0 to 290
    }
    QVERIFY(schlaege);
    for (const double def : {320.0, 350.0, 390.0}) {
        const double x = xOf(hits.x, def);
        for (double y = hits.frame.top + 1; y < hits.frame.bottom(); y += 0.5) {
            QVERIFY2(!near(pixelAt(image, {x, y}), schlaege->colour, 30), qPrintable(QString("DEF %1 at y %2").arg(def).arg(y)));
        }
    }
}

void ChartViewTest::legendAndLabelsWhereTheGeometryPutsThem() {
    SeriesForm form;
    QVERIFY(form.showActive());
    compute(form);
    const QImage image = form.chart().grab().toImage();
    const Chart& chart = form.chart().chart();
    QCOMPARE(chart.legend.size(), std::size_t(4));
    for (const LegendEntry& entry : chart.legend) {
        const Point middle = {entry.key.left + entry.key.width / 2, entry.key.top + entry.key.height / 2};
        QVERIFY2(near(pixelAt(image, middle), entry.colour), qPrintable(QString::fromStdString(entry.text.text)));
    }
    // Some of a right-aligned tick label's ink lies just left of its anchor.
    const Text& label = chart.damage.left.ticks.back().label;
    QCOMPARE(label.align, Align::Right);
    bool inked = false;
    for (double x = label.anchor.x - 12; x < label.anchor.x; x += 0.5) {
        for (double y = label.anchor.y - 4; y <= label.anchor.y + 4; y += 0.5) {
            inked = inked || near(pixelAt(image, {x, y}), label.colour, 90);
        }
    }
    QVERIFY2(inked, label.text.c_str());
}

// A larger view lays the chart out anew and paints that.
void ChartViewTest::repaintedForANewSize() {
    SeriesForm form;
    QVERIFY(form.showActive());
    compute(form);
    const double before = form.chart().chart().hits.frame.bottom();
    form.window.resize(1400, 1100);
    QTRY_COMPARE(form.chart().height(), series::regions(1400, 1100).chart.height);
    const Chart& chart = form.chart().chart();
    QVERIFY(chart.hits.frame.bottom() > before + 100);
    const QImage image = form.chart().grab().toImage();
    const Line& line = chart.damage.lines.front();
    const Point middle = between(line.runs.front()[10], line.runs.front()[11]);
    QVERIFY(near(pixelAt(image, middle), line.colour));
}

QTEST_MAIN(ChartViewTest)
#include "chart_view_test.moc"

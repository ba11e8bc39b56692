/*
 * Draws a laid-out chart with QPainter and keeps that layout cached in the view. New input or a
 * resize drops the cached layout, chart() makes it again on demand for the present size, and
 * paintEvent hands it to paintChart. Painting only converts the geometry into Qt's types; apart
 * from centring a legend line and rounding the font size, it computes no positions or sizes.
 */
#include "qt/chart_view.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace qt {
namespace {

using namespace form::chart;

QColor colour(form::Rgb rgb) { return {rgb.red, rgb.green, rgb.blue}; }
QPointF point(Point p) { return {p.x, p.y}; }
QRectF rect(const Box& box) { return {box.left, box.top, box.width, box.height}; }

QPolygonF polygon(const std::vector<Point>& points) {
    QPolygonF shape;
    shape.reserve(static_cast<qsizetype>(points.size()));
    for (const Point& p : points) shape << point(p);
    return shape;
}

// A text's anchor is its left edge, centre or right edge, and its line's
// vertical middle; the rectangle around it is only there to align in.
void drawText(QPainter& painter, const Text& text) {
    if (text.text.empty()) return;
    // Large enough that the text fits on its side of the anchor: right-aligned at x = 50, the room
    // runs from -9950 to 50, so the text ends at 50. The room's vertical middle is y in each case.
    constexpr double reach = 10000;
    const double x = text.anchor.x;
    const double y = text.anchor.y;
    QRectF room;
    Qt::Alignment side;
    switch (text.align) {
    case Align::Left: room = {x, y - reach, reach, 2 * reach}, side = Qt::AlignLeft; break;
    case Align::Centre: room = {x - reach, y - reach, 2 * reach, 2 * reach}, side = Qt::AlignHCenter; break;
    case Align::Right: room = {x - reach, y - reach, reach, 2 * reach}, side = Qt::AlignRight; break;
    }
    painter.setPen(colour(text.colour));
    painter.drawText(room, static_cast<int>(side | Qt::AlignVCenter | Qt::TextDontClip), QString::fromStdString(text.text));
}

void drawAxisTexts(QPainter& painter, const Axis& axis) {
    for (const Tick& tick : axis.ticks) drawText(painter, tick.label);
    drawText(painter, axis.caption);
}

void drawLine(QPainter& painter, const Line& line, double width, double radius) {
    painter.setPen(QPen(colour(line.colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    // Each run is a polyline of its own, so no stroke joins the end of one run to the start of the
    // next.
    for (const std::vector<Point>& run : line.runs) painter.drawPolyline(polygon(run));
    // Without a pen the marker has exactly the given radius; an outline would add half its width.
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour(line.colour));
    for (const Point& marker : line.markers) painter.drawEllipse(point(marker), radius, radius);
}

// Frame, grid, bands, lines, border: the plot's shapes in their order.
void drawShapes(QPainter& painter, const Plot& plot, const Chart& chart) {
    painter.fillRect(rect(plot.frame), colour(chart.plotBackground));
    painter.setPen(QPen(colour(chart.gridColour), 1));
    for (const Segment& segment : plot.grid) painter.drawLine(point(segment.from), point(segment.to));
    painter.setPen(Qt::NoPen);
    for (const Band& band : plot.bands) {
        painter.setBrush(colour(band.colour));
        for (const std::vector<Point>& shape : band.polygons) painter.drawPolygon(polygon(shape));
    }
    for (const Line& line : plot.lines) drawLine(painter, line, chart.lineWidth, chart.markerRadius);
    painter.setPen(QPen(colour(chart.frameColour), 1));
    // The bands and markers before this leave their brush set, and drawRect would fill the whole
    // plot with it.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect(plot.frame));
}

void drawTexts(QPainter& painter, const Plot& plot) {
    drawAxisTexts(painter, plot.x);
    drawAxisTexts(painter, plot.left);
    drawAxisTexts(painter, plot.right);
}

void drawLegend(QPainter& painter, const Chart& chart) {
    for (const LegendEntry& entry : chart.legend) {
        if (entry.band) {
            painter.fillRect(rect(entry.key), colour(entry.colour));
        } else {
            // With a top of 10 and a height of 12 the sample line runs at 16; its flat caps keep
            // it within the key's left and right edges.
            const double middle = entry.key.top + entry.key.height / 2;
            painter.setPen(QPen(colour(entry.colour), chart.lineWidth, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(QPointF(entry.key.left, middle), QPointF(entry.key.right(), middle));
        }
        drawText(painter, entry.text);
    }
}

}  // namespace

void paintChart(QPainter& painter, const Chart& chart, const Box& area, double fontPixels) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(area), colour(chart.background));
    QFont font = painter.font();
    // The cast cuts off decimals, so adding 0.5 rounds: 12.4 becomes 12 and 12.5 becomes 13.
    font.setPixelSize(static_cast<int>(fontPixels + 0.5));
    painter.setFont(font);
    for (const Plot* plot : {&chart.damage, &chart.hits}) drawShapes(painter, *plot, chart);
    // The texts wait until both plots have their shapes, so neither plot's background can cover
    // the other's labels.
    for (const Plot* plot : {&chart.damage, &chart.hits}) drawTexts(painter, *plot);
    drawText(painter, chart.xCaption);
    drawLegend(painter, chart);
    painter.restore();
}

// The chart fills its whole rectangle: nothing below needs painting first.
ChartView::ChartView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ChartView::setInput(Input input) {
    input_ = std::move(input);
    chart_.reset();
    // Only schedules a repaint; the new layout is made when that paint event or a caller asks for
    // chart().
    update();
}

Box ChartView::area() const { return {0, 0, static_cast<double>(width()), static_cast<double>(height())}; }

// The reference points into the cached layout, so it must not be kept past the next setInput or
// resize.
const Chart& ChartView::chart() {
    if (!chart_) chart_ = layoutChart(input_, area());
    return *chart_;
}

void ChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintChart(painter, chart(), area(), input_.fontPixels);
}

void ChartView::resizeEvent(QResizeEvent* event) {
    chart_.reset();
    QWidget::resizeEvent(event);
}

}  // namespace qt

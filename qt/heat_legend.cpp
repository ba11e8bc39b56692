/*
 * Paints a colour legend from a stored description: gradient bands along a bar, ticks below it,
 * and named swatches to its right. setLegend stores the description and schedules a repaint. bar()
 * and swatch() compute their places afresh from the present width and font, and paintEvent draws
 * at exactly those places, so what a caller measures is what is painted. The special colours claim
 * their width from the right edge first, and the bar gets what remains.
 */
#include "qt/heat_legend.h"

#include <algorithm>

#include <QLinearGradient>
#include <QPainter>

#include "qt/text.h"

namespace qt {
namespace {

constexpr double barTop = 4;
constexpr double barHeight = 18;
constexpr double tickLength = 4;
constexpr double swatchSide = 14;
constexpr double swatchGap = 4;   // between a swatch and its name
constexpr double specialGap = 16;  // before each special colour

QColor colour(form::Rgb rgb) { return {rgb.red, rgb.green, rgb.blue}; }

}  // namespace

HeatLegend::HeatLegend(QWidget* parent) : QWidget(parent) {}

void HeatLegend::setLegend(form::heat::Legend legend) {
    legend_ = std::move(legend);
    update();
}

// A special whose name is 40 pixels wide takes 16 + 14 + 4 + 40 = 74. swatch() steps by the same
// sum, so a change here belongs there too, or the last name no longer ends at the right edge.
double HeatLegend::specialsWidth() const {
    double width = 0;
    for (const form::heat::Swatch& special : legend_.specials) {
        width += specialGap + swatchSide + swatchGap + fontMetrics().horizontalAdvance(fromUtf8(special.name));
    }
    return width;
}

// Room for half of the widest tick label at either end of the bar.
double HeatLegend::margin() const {
    int widest = 0;
    for (const auto& tick : legend_.ticks) widest = std::max(widest, fontMetrics().horizontalAdvance(fromUtf8(tick.label)));
    return widest / 2.0 + 1;
}

QRectF HeatLegend::bar() const {
    if (legend_.bands.empty()) return {};
    const double left = margin();
    const double right = width() - specialsWidth() - margin();
    // In a widget too narrow for the specials and both margins the width stops at 0; the rectangle
    // then counts as empty and paintEvent skips bar and ticks.
    return {left, barTop, std::max(right - left, 0.0), barHeight};
}

QRectF HeatLegend::swatch(std::size_t index) const {
    // Without bands the row starts at the left edge: -16 cancels the gap added below, so the first
    // swatch lies at x = 0.
    double left = legend_.bands.empty() ? -specialGap : width() - specialsWidth();
    for (std::size_t i = 0; i < index && i < legend_.specials.size(); ++i) {
        left += specialGap + swatchSide + swatchGap + fontMetrics().horizontalAdvance(fromUtf8(legend_.specials[i].name));
    }
    return {left + specialGap, barTop + (barHeight - swatchSide) / 2, swatchSide, swatchSide};
}

void HeatLegend::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor ink = palette().color(QPalette::WindowText);
    const QRectF place = bar();
    if (!place.isEmpty()) {
        for (const form::heat::Band& band : legend_.bands) {
            const double from = legend_.position(band.from, place.left(), place.right());
            const double to = legend_.position(band.to, place.left(), place.right());
            QLinearGradient run(from, 0, to, 0);
            run.setColorAt(0, colour(band.fromColour));
            run.setColorAt(1, colour(band.toColour));
            painter.fillRect(QRectF(from, place.top(), to - from, place.height()), run);
        }
        painter.setPen(ink);
        painter.drawRect(place);
        const double labelTop = place.bottom() + tickLength + 1;
        for (const auto& tick : legend_.ticks) {
            const double x = legend_.position(tick.value, place.left(), place.right());
            painter.drawLine(QPointF(x, place.bottom()), QPointF(x, place.bottom() + tickLength));
            // The box reaches 500 pixels to either side of the tick, so centring in it centres the
            // label on the tick without measuring the text.
            painter.drawText(QRectF(x - 500, labelTop, 1000, fontMetrics().height()), Qt::AlignHCenter | Qt::AlignTop,
                             fromUtf8(tick.label));
        }
    }
    for (std::size_t i = 0; i < legend_.specials.size(); ++i) {
        const QRectF key = swatch(i);
        painter.fillRect(key, colour(legend_.specials[i].colour));
        painter.setPen(ink);
        painter.drawRect(key);
        const QRectF name(key.right() + swatchGap, key.top() - 10, 1000, key.height() + 20);
        painter.drawText(name, Qt::AlignLeft | Qt::AlignVCenter, fromUtf8(legend_.specials[i].name));
    }
}

}  // namespace qt

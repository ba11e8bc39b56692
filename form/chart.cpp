#include "form/chart.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>

#include "form/chart_runs.h"
#include "form/chart_scale.h"

namespace form::chart {
namespace {

constexpr Rgb black = {0, 0, 0};
constexpr Rgb white = {255, 255, 255};
constexpr Rgb grey = {221, 221, 221};
constexpr Rgb frameGrey = {96, 96, 96};
constexpr Rgb damageBlue = {31, 119, 180};
constexpr Rgb bandBlue = {174, 199, 232};
constexpr Rgb hitsPurple = {118, 72, 168};
constexpr Rgb probabilityOrange = {222, 110, 0};

// Sizes in units of the font's pixel height. A character of the designed
// font (or its stand-in) is about 0.55 of it wide on average over a
// label's digits and letters.
struct Metrics {
    double font;
    double line() const { return 1.3 * font; }
    double gap() const { return 0.5 * font; }
    double tickGap() const { return 0.4 * font; }
    double captionRoom() const { return line() + font / 2; }  // above a frame: its captions over the top label
    double xLabelRoom() const { return line() + 0.3 * font; }
    double textWidth(std::string_view text) const {
        const auto characters = std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; });
        return static_cast<double>(characters) * 0.55 * font;
    }
};

bool usable(const std::optional<double>& value) { return value && std::isfinite(*value); }

struct Range {
    double low = 0, high = 1;
    bool any = false;
    void add(double value) {
        low = any ? std::min(low, value) : value;
        high = any ? std::max(high, value) : value;
        any = true;
    }
};

Range rangeOf(std::initializer_list<const std::vector<std::optional<double>>*> columns) {
    Range range;
    for (const auto* column : columns) {
        for (const std::optional<double>& value : *column) {
            if (usable(value)) range.add(*value);
        }
    }
    return range;
}

// About one tick per two lines of text along a vertical axis.
int verticalTicks(double length, const Metrics& m) {
    return std::clamp(static_cast<int>(length / (2 * m.line())) + 1, 2, 8);
}

Scale verticalScale(const Range& range, double length, bool wholeSteps, const Metrics& m, rtl::Separator separator) {
    return niceScale({range.low, range.high, verticalTicks(length, m), Ends::Ticks, wholeSteps, separator});
}

double widestLabel(const Scale& scale, const Metrics& m) {
    double widest = 0;
    for (const TickMark& tick : scale.ticks) widest = std::max(widest, m.textWidth(tick.label));
    return widest;
}

// The x scale with the most ticks (up to 8) whose labels keep a font's
// height apart.
Scale xScale(const Range& range, double width, const Metrics& m, rtl::Separator separator) {
    Scale scale{};
    for (int ticks = 8; ticks >= 2; --ticks) {
        scale = niceScale({range.low, range.high, ticks, Ends::Data, false, separator});
        if (scale.ticks.size() < 2) return scale;
        const double stepPixels = (scale.ticks[1].value - scale.ticks[0].value) / (scale.high - scale.low) * width;
        if (stepPixels >= widestLabel(scale, m) + m.font) return scale;
    }
    return scale;
}

struct Frames {
    Box damage, hits;
};

// The plots' frames share their left and right edges, so that one x value
// stands at one pixel column in both.
Frames framesFor(Box area, double legendHeight, double left, double right, const Metrics& m) {
    const double fixed = legendHeight + m.gap() + 2 * m.captionRoom() + 2 * m.xLabelRoom() + m.gap() + m.line();
    const double frames = std::max(0.0, area.height - fixed);
    const double width = std::max(0.0, area.width - left - right);
    const Box damage = {area.left + left, area.top + legendHeight + m.gap() + m.captionRoom(), width, frames / 2};
    const double hitsTop = damage.bottom() + m.xLabelRoom() + m.gap() + m.captionRoom();
    return {damage, {damage.left, hitsTop, width, frames - frames / 2}};
}

struct Scales {
    Scale x, damage, hits, probability;
};

Axis xAxis(const Scale& scale, Box frame, const Metrics& m) {
    Axis axis;
    for (const TickMark& tick : scale.ticks) {
        const double at = scale.position(tick.value, frame.left, frame.right());
        axis.ticks.push_back({tick.value, at,
                              {tick.label, {at, frame.bottom() + 0.3 * m.font + m.line() / 2}, Align::Centre, black}});
    }
    return axis;
}

// A vertical axis's ticks beside the frame's left or right edge, its caption
// above that end of the frame.
Axis verticalAxis(const Scale& scale, Box frame, Align side, std::string caption, Rgb captionColour,
                  const Metrics& m) {
    const bool leftSide = side == Align::Left;
    const double labelX = leftSide ? frame.left - m.tickGap() : frame.right() + m.tickGap();
    Axis axis;
    for (const TickMark& tick : scale.ticks) {
        const double at = scale.position(tick.value, frame.bottom(), frame.top);
        const Align align = leftSide ? Align::Right : Align::Left;
        axis.ticks.push_back({tick.value, at, {tick.label, {labelX, at}, align, black}});
    }
    const double captionY = frame.top - m.font / 2 - m.line() / 2;
    axis.caption = {std::move(caption), {leftSide ? frame.left : frame.right(), captionY}, side, captionColour};
    return axis;
}

std::vector<Segment> gridOf(const Plot& plot) {
    std::vector<Segment> grid;
    const Box& f = plot.frame;
    for (const Tick& tick : plot.x.ticks) grid.push_back({{tick.position, f.top}, {tick.position, f.bottom()}});
    for (const Tick& tick : plot.left.ticks) grid.push_back({{f.left, tick.position}, {f.right(), tick.position}});
    return grid;
}

RowPoints pointsOf(const Input& input, const std::vector<std::optional<double>>& column, const Scales& scales,
                   const Scale& y, Box frame) {
    RowPoints points(input.x.size());
    for (std::size_t row = 0; row < input.x.size() && row < column.size(); ++row) {
        if (!std::isfinite(input.x[row]) || !usable(column[row])) continue;
        points[row] = Point{scales.x.position(input.x[row], frame.left, frame.right()),
                            y.position(*column[row], frame.bottom(), frame.top)};
    }
    return points;
}

struct LegendItem {
    std::string text;
    Rgb colour;
    bool band;
};

// The entries left to right, on as many lines as the width needs.
std::vector<LegendEntry> legendFor(const std::vector<LegendItem>& items, Box area, const Metrics& m) {
    const double keyWidth = 2 * m.font;
    const double keyHeight = 0.8 * m.font;
    const double spacing = 1.5 * m.font;
    std::vector<LegendEntry> legend;
    double x = area.left;
    double y = area.top + m.line() / 2;
    for (const LegendItem& item : items) {
        const double width = keyWidth + m.tickGap() + m.textWidth(item.text);
        if (x > area.left && x + width > area.right()) {
            x = area.left;
            y += m.line();
        }
        legend.push_back({item.colour, item.band, {x, y - keyHeight / 2, keyWidth, keyHeight},
                          {item.text, {x + keyWidth + m.tickGap(), y}, Align::Left, black}});
        x += width + spacing;
    }
    return legend;
}

double legendHeight(const std::vector<LegendEntry>& legend, Box area, const Metrics& m) {
    return legend.empty() ? 0 : legend.back().text.anchor.y + m.line() / 2 - area.top;
}

}  // namespace

Chart layoutChart(const Input& input, Box whole) {
    const Metrics m{input.fontPixels};
    const double padding = m.gap();
    const Box area = {whole.left + padding, whole.top + padding, std::max(0.0, whole.width - 2 * padding),
                      std::max(0.0, whole.height - 2 * padding)};
    const rtl::Separator separator = input.separator;

    Chart chart{};
    chart.legend = legendFor({{input.pureDamageCaption, damageBlue, false},
                              {"Geringst- bis höchstmöglicher Schaden", bandBlue, true},
                              {input.hitsCaption, hitsPurple, false},
                              {input.hitProbabilityCaption + " (%)", probabilityOrange, false}},
                             area, m);

    Range xRange;
    for (double x : input.x) {
        if (std::isfinite(x)) xRange.add(x);
    }
    const Range damageRange = rangeOf({&input.pureDamage, &input.highestDamage, &input.lowestDamage});

    // The frames' heights fix the vertical scales, whose labels fix the
    // margins, which fix the width the x labels have.
    Frames frames = framesFor(area, legendHeight(chart.legend, area, m), 0, 0, m);
    Scales scales;
    scales.damage = verticalScale(damageRange, frames.damage.height, false, m, separator);
    scales.hits = verticalScale(rangeOf({&input.hits}), frames.hits.height, true, m, separator);
    scales.probability = verticalScale(rangeOf({&input.hitProbability}), frames.hits.height, false, m, separator);

    double left = std::max(widestLabel(scales.damage, m), widestLabel(scales.hits, m)) + m.tickGap();
    double right = std::max(widestLabel(scales.probability, m) + m.tickGap(), m.font);
    // The outer x labels may need wider margins, which may change the x
    // ticks; margins only grow, so this settles within a few passes.
    for (int pass = 0; pass < 4; ++pass) {
        frames = framesFor(area, legendHeight(chart.legend, area, m), left, right, m);
        scales.x = xScale(xRange, frames.damage.width, m, separator);
        if (scales.x.ticks.empty()) break;
        const double wantLeft = std::max(left, m.textWidth(scales.x.ticks.front().label) / 2);
        const double wantRight = std::max(right, m.textWidth(scales.x.ticks.back().label) / 2);
        if (wantLeft == left && wantRight == right) break;
        left = wantLeft;
        right = wantRight;
    }

    Plot& damage = chart.damage;
    damage.frame = frames.damage;
    damage.x = xAxis(scales.x, damage.frame, m);
    damage.left = verticalAxis(scales.damage, damage.frame, Align::Left, "Schaden", black, m);
    damage.right = {{}, {"", {damage.frame.right(), damage.left.caption.anchor.y}, Align::Right, black}};
    damage.grid = gridOf(damage);

    Plot& hits = chart.hits;
    hits.frame = frames.hits;
    hits.x = xAxis(scales.x, hits.frame, m);
    hits.left = verticalAxis(scales.hits, hits.frame, Align::Left, input.hitsCaption, hitsPurple, m);
    hits.right = verticalAxis(scales.probability, hits.frame, Align::Right, "Trefferwahrscheinlichkeit in %",
                              probabilityOrange, m);
    hits.grid = gridOf(hits);

    chart.lineWidth = std::max(1.0, std::round(m.font / 6));
    chart.markerRadius = 2 * chart.lineWidth;
    const auto damagePoints = [&](const std::vector<std::optional<double>>& column) {
        return pointsOf(input, column, scales, scales.damage, damage.frame);
    };
    damage.bands.push_back(bandBetween(damagePoints(input.highestDamage), damagePoints(input.lowestDamage),
                                       chart.markerRadius, damage.frame.left, damage.frame.right(), bandBlue));
    damage.lines.push_back(lineThrough(damagePoints(input.pureDamage), damageBlue));
    hits.lines.push_back(lineThrough(pointsOf(input, input.hits, scales, scales.hits, hits.frame), hitsPurple));
    hits.lines.push_back(lineThrough(pointsOf(input, input.hitProbability, scales, scales.probability, hits.frame),
                                     probabilityOrange));

    const double xLabelsBottom = hits.frame.bottom() + m.xLabelRoom();
    chart.xCaption = {input.xCaption, {hits.frame.left + hits.frame.width / 2, xLabelsBottom + m.line() / 2},
                      Align::Centre, black};
    chart.background = white;
    chart.plotBackground = white;
    chart.gridColour = grey;
    chart.frameColour = frameGrey;
    return chart;
}

}  // namespace form::chart

#include "form/chart.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "form/chart_runs.h"
#include "form/chart_scale.h"

namespace form::chart {
namespace {

constexpr Rgb black = {0, 0, 0};
constexpr Rgb white = {255, 255, 255};
constexpr Rgb grey = {221, 221, 221};
constexpr Rgb frameGrey = {96, 96, 96};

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

bool on(const Plotted& column, PlotSide plot, AxisSide axis) { return column.plot == plot && column.axis == axis; }

// The range of every value plotted on that axis of that plot.
Range rangeOn(const Input& input, PlotSide plot, AxisSide axis) {
    Range range;
    for (const Plotted& column : input.plotted) {
        if (!on(column, plot, axis)) continue;
        for (const std::optional<double>& value : column.values) {
            if (usable(value)) range.add(*value);
        }
    }
    return range;
}

bool anyOn(const Input& input, PlotSide plot, AxisSide axis) {
    return std::any_of(input.plotted.begin(), input.plotted.end(),
                       [&](const Plotted& column) { return on(column, plot, axis); });
}

bool wholeStepsOn(const Input& input, PlotSide plot, AxisSide axis) {
    return anyOn(input, plot, axis) &&
           std::all_of(input.plotted.begin(), input.plotted.end(),
                       [&](const Plotted& column) { return !on(column, plot, axis) || column.wholeNumbers; });
}

Range xRangeOf(const Input& input) {
    Range range;
    for (double x : input.x) {
        if (std::isfinite(x)) range.add(x);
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

constexpr PlotSide plotSides[] = {PlotSide::Upper, PlotSide::Lower};
constexpr AxisSide axisSides[] = {AxisSide::Left, AxisSide::Right};

std::size_t index(PlotSide plot) { return plot == PlotSide::Upper ? 0 : 1; }
std::size_t index(AxisSide axis) { return axis == AxisSide::Left ? 0 : 1; }

Box frameOf(const Frames& frames, PlotSide plot) { return plot == PlotSide::Upper ? frames.damage : frames.hits; }
Plot& plotOf(Chart& chart, PlotSide plot) { return plot == PlotSide::Upper ? chart.damage : chart.hits; }

// The x scale, and per plot its left scale and its right one where a column
// is plotted there.
struct Scales {
    Scale x;
    std::optional<Scale> vertical[2][2];  // [plot][axis]
    const std::optional<Scale>& of(PlotSide plot, AxisSide axis) const { return vertical[index(plot)][index(axis)]; }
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

RowPoints pointsOf(const Input& input, const Plotted& column, const Scale& x, const Scale& y, Box frame) {
    RowPoints points(input.x.size());
    for (std::size_t row = 0; row < input.x.size() && row < column.values.size(); ++row) {
        if (!std::isfinite(input.x[row]) || !usable(column.values[row])) continue;
        points[row] = Point{x.position(input.x[row], frame.left, frame.right()),
                            y.position(*column.values[row], frame.bottom(), frame.top)};
    }
    return points;
}

struct LegendItem {
    std::string text;
    Rgb colour;
    bool band;
};

// The columns with a legend text, the upper plot's first.
std::vector<LegendItem> legendItems(const Input& input) {
    std::vector<LegendItem> items;
    for (PlotSide plot : plotSides) {
        for (const Plotted& column : input.plotted) {
            if (column.plot != plot || column.legend.empty()) continue;
            items.push_back({column.legend, column.colour, column.style != Style::Line});
        }
    }
    return items;
}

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

// The rectangle less the padding around the chart.
Box inset(Box whole, const Metrics& m) {
    const double padding = m.gap();
    return {whole.left + padding, whole.top + padding, std::max(0.0, whole.width - 2 * padding),
            std::max(0.0, whole.height - 2 * padding)};
}

// The vertical scales for the frames' heights (their widths do not matter).
Scales verticalScales(const Input& input, const Frames& frames, const Metrics& m) {
    Scales scales;
    for (PlotSide plot : plotSides) {
        for (AxisSide axis : axisSides) {
            if (axis == AxisSide::Right && !anyOn(input, plot, axis)) continue;
            scales.vertical[index(plot)][index(axis)] =
                verticalScale(rangeOn(input, plot, axis), frameOf(frames, plot).height,
                              wholeStepsOn(input, plot, axis), m, input.separator);
        }
    }
    return scales;
}

// The widest tick label on that side of either plot, with its gap.
double sideMargin(const Scales& scales, AxisSide axis, const Metrics& m) {
    double margin = 0;
    for (PlotSide plot : plotSides) {
        if (const auto& scale = scales.of(plot, axis)) margin = std::max(margin, widestLabel(*scale, m) + m.tickGap());
    }
    return margin;
}

// The frames and the x scale. The vertical labels fix the margins, which fix
// the width the x labels have; the outer x labels may need wider margins,
// which may change the x ticks. Margins only grow, so this settles within a
// few passes.
Frames settleFrames(const Input& input, Scales& scales, Box area, double legend, const Metrics& m) {
    double left = sideMargin(scales, AxisSide::Left, m);
    double right = std::max(sideMargin(scales, AxisSide::Right, m), m.font);
    const Range xRange = xRangeOf(input);
    Frames frames{};
    for (int pass = 0; pass < 4; ++pass) {
        frames = framesFor(area, legend, left, right, m);
        scales.x = xScale(xRange, frames.damage.width, m, input.separator);
        if (scales.x.ticks.empty()) break;
        const double wantLeft = std::max(left, m.textWidth(scales.x.ticks.front().label) / 2);
        const double wantRight = std::max(right, m.textWidth(scales.x.ticks.back().label) / 2);
        if (wantLeft == left && wantRight == right) break;
        left = wantLeft;
        right = wantRight;
    }
    return frames;
}

AxisCaption captionOf(const Input& input, PlotSide plot, AxisSide axis) {
    for (const AxisCaption& caption : input.axisCaptions) {
        if (caption.plot == plot && caption.axis == axis) return caption;
    }
    return {plot, axis, "", black};
}

// A plot's frame, its axes with their ticks and captions, and its grid.
void frameAndAxes(Plot& plot, PlotSide side, Box frame, const Input& input, const Scales& scales,
                  const Metrics& m) {
    plot.frame = frame;
    plot.x = xAxis(scales.x, frame, m);
    for (AxisSide axis : axisSides) {
        AxisCaption caption = captionOf(input, side, axis);
        const Scale scale = scales.of(side, axis).value_or(Scale{});
        const Align align = axis == AxisSide::Left ? Align::Left : Align::Right;
        (axis == AxisSide::Left ? plot.left : plot.right) =
            verticalAxis(scale, frame, align, std::move(caption.text), caption.colour, m);
    }
    plot.grid = gridOf(plot);
}

// The index of the first BandLow of `plot` after `from`, or none.
std::optional<std::size_t> lowEdgeAfter(const Input& input, std::size_t from, PlotSide plot) {
    for (std::size_t i = from + 1; i < input.plotted.size(); ++i) {
        if (input.plotted[i].plot == plot && input.plotted[i].style == Style::BandLow) return i;
    }
    return std::nullopt;
}

// Each plot's lines and bands, in the order the input lists them.
void linesAndBands(Chart& chart, const Input& input, const Scales& scales) {
    const auto points = [&](const Plotted& column) {
        const Plot& plot = plotOf(chart, column.plot);
        return pointsOf(input, column, scales.x, *scales.of(column.plot, column.axis), plot.frame);
    };
    for (std::size_t i = 0; i < input.plotted.size(); ++i) {
        const Plotted& column = input.plotted[i];
        Plot& plot = plotOf(chart, column.plot);
        if (column.style == Style::Line) {
            plot.lines.push_back(lineThrough(points(column), column.colour));
        } else if (column.style == Style::BandHigh) {
            const auto low = lowEdgeAfter(input, i, column.plot);
            if (!low) continue;
            plot.bands.push_back(bandBetween(points(column), points(input.plotted[*low]), chart.markerRadius,
                                             plot.frame.left, plot.frame.right(), column.colour));
        }
    }
}

// The varied field's caption centred below the lower plot's x labels.
Text xCaptionBelow(const Input& input, const Plot& lowest, const Metrics& m) {
    const double xLabelsBottom = lowest.frame.bottom() + m.xLabelRoom();
    return {input.xCaption, {lowest.frame.left + lowest.frame.width / 2, xLabelsBottom + m.line() / 2},
            Align::Centre, black};
}

}  // namespace

Chart layoutChart(const Input& input, Box whole) {
    const Metrics m{input.fontPixels};
    const Box area = inset(whole, m);

    Chart chart{};
    chart.legend = legendFor(legendItems(input), area, m);
    const double legend = legendHeight(chart.legend, area, m);
    Scales scales = verticalScales(input, framesFor(area, legend, 0, 0, m), m);
    const Frames frames = settleFrames(input, scales, area, legend, m);
    for (PlotSide plot : plotSides) frameAndAxes(plotOf(chart, plot), plot, frameOf(frames, plot), input, scales, m);

    chart.lineWidth = std::max(1.0, std::round(m.font / 6));
    chart.markerRadius = 2 * chart.lineWidth;
    linesAndBands(chart, input, scales);

    chart.xCaption = xCaptionBelow(input, chart.hits, m);
    chart.background = white;
    chart.plotBackground = white;
    chart.gridColour = grey;
    chart.frameColour = frameGrey;
    return chart;
}

}  // namespace form::chart

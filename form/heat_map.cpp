/*
 * Colours a table's cells by value and builds the legend that explains the colours. heatMap first
 * finds the range of the number cells, then colours each cell against it and gives the same range
 * to the legend, so bar and cells agree. Both get their scale colours from viridis, which
 * interpolates between the listed points. Unbeatable and empty cells stay out of the range and
 * take their swatches' colours.
 */
#include "form/heat_map.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace form::heat {
namespace {

// Every eighth colour of the published 256-colour viridis table (CC0), its
// 244th where the blue turns and its last, as fractions of full intensity;
// the colours between are interpolated (within one step of 255 of the
// table's own).
struct Point {
    // Position in the 256-colour table. The points are unevenly spaced near the end, so code must
    // read this rather than multiply by eight.
    int index;
    double red, green, blue;
};
constexpr std::array<Point, 34> viridisPoints = {{
    {0, 0.2670040, 0.0048743, 0.3294152},   {8, 0.2770184, 0.0503444, 0.3757145},
    {16, 0.2823274, 0.0949555, 0.4173309},  {24, 0.2828839, 0.1359201, 0.4534273},
    {32, 0.2788262, 0.1754902, 0.4833965},  {40, 0.2705947, 0.2140690, 0.5070524},
    {48, 0.2589645, 0.2515369, 0.5247361},  {56, 0.2449721, 0.2876755, 0.5372602},
    {64, 0.2297393, 0.3223613, 0.5457063},  {72, 0.2142976, 0.3556191, 0.5511844},
    {80, 0.1994295, 0.3876068, 0.5546421},  {88, 0.1855559, 0.4185704, 0.5567529},
    {96, 0.1727188, 0.4487906, 0.5578853},  {104, 0.1606647, 0.4785396, 0.5581147},
    {112, 0.1490392, 0.5080514, 0.5572505}, {120, 0.1377705, 0.5374921, 0.5549063},
    {128, 0.1275677, 0.5669489, 0.5505555}, {136, 0.1205650, 0.5964219, 0.5436106},
    {144, 0.1206382, 0.6258283, 0.5334883}, {152, 0.1322680, 0.6550136, 0.5196609},
    {160, 0.1578515, 0.6837653, 0.5016857}, {168, 0.1965706, 0.7118267, 0.4792211},
    {176, 0.2460697, 0.7389097, 0.4520241}, {184, 0.3041480, 0.7647043, 0.4199435},
    {192, 0.3692142, 0.7888879, 0.3829144}, {200, 0.4401369, 0.8111384, 0.3409673},
    {208, 0.5159918, 0.8311578, 0.2942789}, {216, 0.5958393, 0.8487172, 0.2433288},
    {224, 0.6784887, 0.8637421, 0.1895033}, {232, 0.7623734, 0.8764239, 0.1370645},
    {240, 0.8455606, 0.8873224, 0.0997022}, {244, 0.8862715, 0.8923735, 0.0953744},
    {248, 0.9261058, 0.8973298, 0.1040707}, {255, 0.9932479, 0.9061566, 0.1439362},
}};
// Returns a double so that dividing by 255 gives a fraction, not an integer quotient.
constexpr double pointIndex(std::size_t i) { return viridisPoints[i].index; }

int byte(double fraction) { return static_cast<int>(std::lround(std::clamp(fraction, 0.0, 1.0) * 255)); }

double linear(int channel) {
    const double c = channel / 255.0;
    // Decodes an sRGB channel to linear light, which the weighted sum in luminance needs; near
    // black the curve is a straight line.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(Rgb c) { return 0.2126 * linear(c.red) + 0.7152 * linear(c.green) + 0.0722 * linear(c.blue); }

// Where numbers run on the scale: from the lowest to the highest (with
// whole steps, whole numbers).
struct Range {
    // While this is false, rangeOf leaves low at plus and high at minus infinity, so check it
    // before using them.
    bool any = false;
    double low = 0, high = 0;
};

// Used for the range and for each cell alike, so a rounded value cannot fall outside the range.
// Halves round away from zero: 2.5 becomes 3.
double stepOf(double value, bool wholeSteps) { return wholeSteps ? std::round(value) : value; }

Range rangeOf(std::span<const CellValue> cells, bool wholeSteps) {
    Range range{false, std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    for (const CellValue& cell : cells) {
        if (cell.kind != CellValue::Kind::number) continue;
        range.any = true;
        range.low = std::min(range.low, stepOf(cell.value, wholeSteps));
        range.high = std::max(range.high, stepOf(cell.value, wholeSteps));
    }
    return range;
}

Rgb scaleColour(double value, const Range& range) {
    // Equal ends would divide zero by zero, so a single value takes the middle colour. In a range
    // of 1 to 5, the value 3 also lands at 0.5.
    return range.high > range.low ? viridis((value - range.low) / (range.high - range.low)) : viridis(0.5);
}

CellColours painted(Rgb background) { return {true, background, textColourOn(background)}; }

CellColours colours(const CellValue& cell, const Range& range, bool wholeSteps) {
    switch (cell.kind) {
    case CellValue::Kind::number: return painted(scaleColour(stepOf(cell.value, wholeSteps), range));
    case CellValue::Kind::unbeatable: return painted(unbeatableSwatch.colour);
    case CellValue::Kind::empty: return painted(emptySwatch.colour);
    }
    return {};
}

// A step per whole number while they stay few enough to tell apart in the
// bar; beyond, the bar runs smoothly as for any other result.
inline constexpr double maxStepBands = 40;

// One flat band per whole number, each centred on it.
void addSteps(Legend& legend, const Range& range) {
    legend.low = range.low - 0.5;
    legend.high = range.high + 0.5;
    // Relies on whole ends, which rangeOf gives with whole steps, and on addBands having limited
    // their number: 3 to 7 makes five bands, spanning 2.5 to 7.5.
    const auto count = static_cast<std::size_t>(range.high - range.low) + 1;
    for (std::size_t i = 0; i < count; ++i) {
        const double k = range.low + static_cast<double>(i);
        const Rgb colour = scaleColour(k, range);
        legend.bands.push_back({k - 0.5, k + 0.5, colour, colour});
    }
}

// The scale's points spread over the range, each band running between two.
void addSmoothBands(Legend& legend, const Range& range) {
    legend.low = range.low;
    legend.high = range.high;
    const double span = range.high - range.low;
    // Neighbouring points share a band, so there is one band fewer than points. viridis is linear
    // between the same points, so a bar blended linearly matches the cells' colours.
    for (std::size_t i = 0; i + 1 < viridisPoints.size(); ++i) {
        const double from = pointIndex(i) / 255, to = pointIndex(i + 1) / 255;
        legend.bands.push_back({range.low + from * span, range.low + to * span, viridis(from), viridis(to)});
    }
}

void addBands(Legend& legend, const Range& range, const Request& request, const chart::Scale& scale) {
    // The ends 1 and 40 still give steps, 1 and 41 a smooth bar. A single whole number also comes
    // here and gets one band.
    if (request.wholeSteps && range.high - range.low + 1 <= maxStepBands) {
        addSteps(legend, range);
    } else if (range.high == range.low) {
        // One value: its colour across the ticks around it.
        legend.low = scale.low;
        // The range has no width of its own, so the bar borrows the one niceScale widened: a value
        // of 50 gives a bar from 45 to 55.
        legend.high = scale.high;
        legend.bands.push_back({scale.low, scale.high, viridis(0.5), viridis(0.5)});
    } else {
        addSmoothBands(legend, range);
    }
}

Legend legendOf(std::span<const CellValue> cells, const Range& range, const Request& request) {
    Legend legend;
    if (range.any) {
        const chart::Scale scale = chart::niceScale(
            {range.low, range.high, request.maxTicks, chart::Ends::Data, request.wholeSteps, request.separator});
        addBands(legend, range, request, scale);
        for (const chart::TickMark& tick : scale.ticks) {
            // The scale can reach beyond the bar. A lone whole number 7 widens to 6 to 8, but its
            // band covers 6.5 to 7.5, so ticks at 6 and 8 are dropped.
            if (tick.value >= legend.low && tick.value <= legend.high) legend.ticks.push_back(tick);
        }
    }
    const auto occurs = [&](CellValue::Kind kind) {
        return std::any_of(cells.begin(), cells.end(), [kind](const CellValue& c) { return c.kind == kind; });
    };
    // A special colour is explained only when some cell shows it, with unbeatable listed before
    // empty.
    if (occurs(CellValue::Kind::unbeatable)) legend.specials.push_back(unbeatableSwatch);
    if (occurs(CellValue::Kind::empty)) legend.specials.push_back(emptySwatch);
    return legend;
}

}  // namespace

Rgb viridis(double t) {
    const double index = std::clamp(t, 0.0, 1.0) * 255;
    // The search stops at the last point but one, so the point after it exists even at t = 1,
    // where the fraction becomes 1 and gives the last colour.
    std::size_t i = 0;
    while (i + 2 < viridisPoints.size() && pointIndex(i + 1) <= index) ++i;
    // For t = 0.5 the index is 127.5, between the points 120 and 128, so the fraction is 7.5 / 8 =
    // 0.9375.
    const double f = (index - pointIndex(i)) / (pointIndex(i + 1) - pointIndex(i));
    const Point& a = viridisPoints[i];
    const Point& b = viridisPoints[i + 1];
    return {byte(a.red + f * (b.red - a.red)), byte(a.green + f * (b.green - a.green)),
            byte(a.blue + f * (b.blue - a.blue))};
}

double contrastRatio(Rgb a, Rgb b) {
    const double la = luminance(a), lb = luminance(b);
    // Lighter over darker, so the argument order doesn't matter and the result is at least 1; the
    // added 0.05 keeps black from dividing by zero.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb textColourOn(Rgb background) {
    // A tie goes to black.
    return contrastRatio(background, black) >= contrastRatio(background, white) ? black : white;
}

HeatMap heatMap(std::span<const CellValue> cells, const Request& request) {
    HeatMap map;
    // Sized before the forced mode returns, so the result has one entry per cell in every mode;
    // forced mode leaves the entries and the legend at their defaults.
    map.cells.resize(cells.size());
    if (request.mode == Mode::forced) return map;
    const Range range = rangeOf(cells, request.wholeSteps);
    for (std::size_t i = 0; i < cells.size(); ++i) map.cells[i] = colours(cells[i], range, request.wholeSteps);
    map.legend = legendOf(cells, range, request);
    return map;
}

}  // namespace form::heat

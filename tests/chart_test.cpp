// The series chart's geometry: round ticks and their labels, the points and
// the gaps, and the two plots laid out in a rectangle.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "calc/series_chart.h"
#include "calc/series_columns.h"
#include "form/chart.h"
#include "form/chart_runs.h"
#include "form/chart_scale.h"

namespace {

using form::chart::Align;
using form::chart::Box;
using form::chart::Chart;
using form::chart::Ends;
using form::chart::Input;
using form::chart::Point;
using form::chart::Scale;
using Labels = std::vector<std::string>;

// Reduces a scale to its label texts in tick order, so that a whole axis can be compared with one
// expected list and a mismatch prints both lists.
Labels labelsOf(const Scale& scale) {
    Labels labels;
    for (const auto& tick : scale.ticks) labels.push_back(tick.label);
    return labels;
}

// The rows fix both the chosen step and the way it is written. The step is the smallest 1, 2 or 5
// times a power of ten that keeps within the tick limit: for 0 to 873 and 8 ticks, a step of 100
// would need 10 ticks up to 900, so it becomes 200.
TEST(NiceScale, TicksAtOneTwoOrFiveTimesAPowerOfTenWithLabelsForTheStep) {
    struct Case {
        const char* what;
        double low, high;
        // An upper limit, not a target: 0 to 95 with at most 4 gives only three ticks at step 50,
        // because step 20 would need six.
        int maxTicks;
        // With Ticks the axis is widened outwards to the nearest ticks, so 0 to 873 ends at 1000.
        // With Data the axis keeps the data's own ends and the last tick stays inside, at 800.
        Ends ends;
        // Rules out fractional steps. For 0 to 3 with 8 ticks a step of 0.5 would fit with seven
        // ticks, but a count has to go 0, 1, 2, 3.
        bool wholeSteps;
        char32_t separator;
        Labels labels;
        double axisLow, axisHigh;
    };
    // Equal ends have no width to divide, so the range is first spread and then rounded like any
    // other. 42 becomes 37.8 to 46.2; step 1 would need 11 ticks from 37 to 47, so step 2 gives 36
    // to 48. Zero has no tenth to spread by and gets one either side. At 1e15 a width of 0.125 is
    // spread in the same way, to 9e14 and 1.1e15.
    const Case cases[] = {
        {"widened to the ticks around it", 0, 873, 8, Ends::Ticks, false, U',',
         {"0", "200", "400", "600", "800", "1000"}, 0, 1000},
        {"within the data's range", 0, 873, 8, Ends::Data, false, U',', {"0", "200", "400", "600", "800"}, 0, 873},
        {"a short axis: fewer ticks", 0, 95, 4, Ends::Ticks, false, U',', {"0", "50", "100"}, 0, 100},
        {"negative", -5, -1, 8, Ends::Ticks, false, U',', {"-5", "-4", "-3", "-2", "-1"}, -5, -1},
        {"across zero", -3.7, 2.1, 6, Ends::Ticks, false, U',', {"-4", "-2", "0", "2", "4"}, -4, 4},
        {"decimals for the step, under a comma", 0.1, 0.3, 8, Ends::Data, false, U',',
         {"0,10", "0,15", "0,20", "0,25", "0,30"}, 0.1, 0.3},
        {"decimals for the step, under a full stop", 0.1, 0.3, 8, Ends::Data, false, U'.',
         {"0.10", "0.15", "0.20", "0.25", "0.30"}, 0.1, 0.3},
        {"every label with the step's decimals", 0, 1, 3, Ends::Ticks, false, U',', {"0,0", "0,5", "1,0"}, 0, 1},
        {"tiny: exponent form", 0, 1e-9, 8, Ends::Ticks, false, U',',
         {"0", "2E-10", "4E-10", "6E-10", "8E-10", "1E-9"}, 0, 1e-9},
        {"tiny with a second digit", 0, 2.5e-9, 8, Ends::Data, false, U',',
         {"0", "5E-10", "1E-9", "1,5E-9", "2E-9", "2,5E-9"}, 0, 2.5e-9},
        {"tiny and negative", -1e-9, 0, 6, Ends::Ticks, false, U'.',
         {"-1E-9", "-8E-10", "-6E-10", "-4E-10", "-2E-10", "0"}, -1e-9, 0},
        {"huge", 0, 1e300, 8, Ends::Ticks, false, U',', {"0", "2E299", "4E299", "6E299", "8E299", "1E300"}, 0, 1e300},
        {"exponent form from 10^10 on", 0, 1e10, 8, Ends::Ticks, false, U',',
         {"0", "2E9", "4E9", "6E9", "8E9", "1E10"}, 0, 1e10},
        {"just below 10^10: fixed", 0, 9e9, 4, Ends::Data, false, U',', {"0", "5000000000"}, 0, 9e9},
        {"constant: a tenth either side", 42, 42, 8, Ends::Ticks, false, U',',
         {"36", "38", "40", "42", "44", "46", "48"}, 36, 48},
        {"constant within the data's range", 3, 3, 8, Ends::Data, false, U',',
         {"2,7", "2,8", "2,9", "3,0", "3,1", "3,2", "3,3"}, 2.7, 3.3},
        {"constant zero: one either side", 0, 0, 8, Ends::Ticks, false, U',',
         {"-1,0", "-0,5", "0,0", "0,5", "1,0"}, -1, 1},
        {"too narrow to label: as constant", 1e15, 1e15 + 0.125, 5, Ends::Ticks, false, U',',
         {"9E14", "9,5E14", "1E15", "1,05E15", "1,1E15"}, 9e14, 1.1e15},
        {"a count: whole steps", 0, 3, 8, Ends::Ticks, true, U',', {"0", "1", "2", "3"}, 0, 3},
        {"a constant count: at least one either side", 1, 1, 8, Ends::Ticks, true, U',', {"0", "1", "2"}, 0, 2},
        {"a lone tick at zero of a tiny range: no run of zeros", -4.3e-33, 0, 2, Ends::Data, false, U',', {"0"},
         -4.3e-33, 0},
        {"the range in either order", 873, 0, 8, Ends::Data, false, U',', {"0", "200", "400", "600", "800"}, 0, 873},
    };
    for (const Case& c : cases) {
        const Scale scale = form::chart::niceScale({c.low, c.high, c.maxTicks, c.ends, c.wholeSteps, c.separator});
        EXPECT_EQ(labelsOf(scale), c.labels) << c.what;
        // The ends are compared with a tolerance of a few units in the last place, since ends such
        // as 2.7 and 3.3 come from arithmetic that need not hit the literal exactly.
        EXPECT_DOUBLE_EQ(scale.low, c.axisLow) << c.what;
        EXPECT_DOUBLE_EQ(scale.high, c.axisHigh) << c.what;
    }
}

// Here no particular labels are expected, only the rules that any axis has to keep where double
// arithmetic overflows, underflows or runs out of digits.
TEST(NiceScale, KeepsTicksFiniteEvenlySpacedAndWithinTheAxisAtTheEndsOfTheRange) {
    constexpr double largest = std::numeric_limits<double>::max();
    constexpr double denormal = std::numeric_limits<double>::denorm_min();
    struct Case {
        double low, high;
    };
    // Each pair strains a different step of the calculation. From -largest to largest the width
    // itself overflows to infinity; a tenth added to largest overflows too; a tenth of the
    // smallest denormal rounds to zero; and 1 to 1 + 1e-15 leaves only a few doubles between the
    // ends.
    const Case cases[] = {
        {-largest, largest}, {largest, largest}, {-largest, -largest}, {denormal, denormal},
        {0, denormal}, {1e-300, 2e-300}, {-1e308, 1e308}, {1, 1 + 1e-15}, {123456789, 123456790},
    };
    for (const Case& c : cases) {
        for (const Ends ends : {Ends::Data, Ends::Ticks}) {
            const Scale scale = form::chart::niceScale({c.low, c.high, 8, ends, false, U','});
            const std::string what = std::to_string(c.low) + " .. " + std::to_string(c.high);
            // Strictly less: an axis whose ends coincide would have no width along which to place
            // a value.
            EXPECT_LT(scale.low, scale.high) << what;
            // Has to stop the test on failure, because the step is taken from the first two ticks
            // just below.
            ASSERT_GE(scale.ticks.size(), 2U) << what;
            EXPECT_LE(scale.ticks.size(), 8U) << what;
            const double step = scale.ticks[1].value - scale.ticks[0].value;
            for (std::size_t i = 0; i < scale.ticks.size(); ++i) {
                const double value = scale.ticks[i].value;
                EXPECT_TRUE(std::isfinite(value)) << what;
                EXPECT_GE(value, scale.low) << what;
                EXPECT_LE(value, scale.high) << what;
                if (i > 0) {
                    // The difference of two large ticks carries their own rounding error, which
                    // can exceed a tolerance based on the step alone. Around 123456789
                    // neighbouring doubles lie about 1.5e-8 apart, while a billionth of a step of
                    // 0.2 is 2e-10; the added allowance is about 1.2e-7.
                    const double rounding = std::fabs(value) * 1e-15;  // of the value beside the step
                    EXPECT_NEAR(value - scale.ticks[i - 1].value, step, std::fabs(step) * 1e-9 + rounding) << what;
                }
                EXPECT_FALSE(scale.ticks[i].label.empty()) << what;
                // The size counts bytes. The limit catches a label written out as a long run of
                // digits or zeros where the exponent form is needed.
                EXPECT_LE(scale.ticks[i].label.size(), 24U) << what << ": " << scale.ticks[i].label;
            }
        }
    }
}

// The second argument of position is the pixel of the axis's low end, the third that of its high
// end. The low end may have the larger pixel, as on a vertical axis where y grows downwards: 500
// of 0 to 1000 lies halfway from 300 to 100, at 200.
TEST(NiceScale, MapsItsEndsToThePixelsGivenAlsoOverTheWholeDoubleRange) {
    const Scale scale = form::chart::niceScale({0, 873, 8, Ends::Ticks, false, U','});
    EXPECT_DOUBLE_EQ(scale.position(0, 300, 100), 300);
    EXPECT_DOUBLE_EQ(scale.position(1000, 300, 100), 100);
    EXPECT_DOUBLE_EQ(scale.position(500, 300, 100), 200);

    // Dividing the distance from the low end by high minus low fails here, since that width is
    // infinite: zero would land at 0 instead of 50, and the upper end would be infinity over
    // infinity, which is not a number.
    constexpr double largest = std::numeric_limits<double>::max();
    const Scale whole = form::chart::niceScale({-largest, largest, 8, Ends::Data, false, U','});
    EXPECT_DOUBLE_EQ(whole.position(-largest, 0, 100), 0);
    EXPECT_DOUBLE_EQ(whole.position(0, 0, 100), 50);
    EXPECT_DOUBLE_EQ(whole.position(largest, 0, 100), 100);
}

// The value is units times 10 to the exponent, kept in integers so that the digits are exact. -25
// with exponent -1 is -2,5; 12 with exponent 10 is 1,2E11, the exponent growing by one for each
// digit moved behind the separator.
TEST(TickLabel, WritesUnitsTimesAPowerOfTenInFixedOrExponentForm) {
    struct Case {
        std::int64_t units;
        int exponent;
        bool exponentForm;
        // A full code point rather than a char, as a separator outside ASCII takes more than one
        // byte in the UTF-8 label.
        char32_t separator;
        const char* label;
    };
    // Fixed form keeps the decimals that the exponent asks for, even for zero, so labels on one
    // axis match in length; exponent form drops trailing zeros. The last row is the smallest
    // 64-bit integer, whose positive counterpart does not fit the type, so its digits cannot be
    // had by simply negating it.
    const Case cases[] = {
        {7, 3, false, U',', "7000"},
        {0, 2, false, U',', "0"},
        {-25, -1, false, U',', "-2,5"},
        {5, -3, false, U',', "0,005"},
        {-5, -3, false, U'.', "-0.005"},
        {0, -2, false, U',', "0,00"},  // zero too with the step's decimals
        {12345, -2, false, U'\u066B', "123\u066B45"},  // any separator, as UTF-8
        {12, 10, true, U',', "1,2E11"},
        {100, 8, true, U',', "1E10"},  // trailing zeros dropped
        {-5, -10, true, U',', "-5E-10"},
        {25, -10, true, U'.', "2.5E-9"},
        {0, 5, true, U',', "0"},
        {std::numeric_limits<std::int64_t>::min(), 0, true, U',', "-9,223372036854775808E18"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(form::chart::tickLabel(c.units, c.exponent, c.exponentForm, c.separator), c.label)
            << c.units << "E" << c.exponent;
    }
}

// A column of rows as a text: "x" a row with a value, "." one without.
form::chart::RowPoints rowsFrom(const std::string& pattern, double y) {
    form::chart::RowPoints points;
    for (std::size_t row = 0; row < pattern.size(); ++row) {
        // x comes from the row's index, and a gap uses up an index as well, so an expected x of 60
        // means row 6 whatever gaps lie before it.
        if (pattern[row] == 'x') points.push_back(Point{10.0 * static_cast<double>(row), y});
        else points.emplace_back();
    }
    return points;
}

// A run needs two points to be drawn as a line; a single row between gaps would vanish, so it goes
// to the markers instead. In the pattern, rows 0-1 and 6-8 become runs and row 3 a marker.
TEST(LineThrough, BreaksAtEachGapAndMarksARowStandingAlone) {
    const form::chart::Line line = form::chart::lineThrough(rowsFrom("xx.x..xxx.", 5), {1, 2, 3});
    ASSERT_EQ(line.runs.size(), 2U);
    EXPECT_EQ(line.runs[0], (std::vector<Point>{{0, 5}, {10, 5}}));
    EXPECT_EQ(line.runs[1], (std::vector<Point>{{60, 5}, {70, 5}, {80, 5}}));
    EXPECT_EQ(line.markers, (std::vector<Point>{{30, 5}}));

    // The two edge cases: a column of gaps yields no run, not an empty one, and a lone row counts
    // as standing alone even when the column ends without a gap after it.
    EXPECT_TRUE(form::chart::lineThrough(rowsFrom("....", 5), {}).runs.empty());
    EXPECT_EQ(form::chart::lineThrough(rowsFrom("x", 5), {}).markers.size(), 1U);
}

TEST(BandBetween, OnePolygonPerRunWhereBothEdgesHaveAValue) {
    // The 2 is half the width of the bar that stands for a lone row; 0 and 100 are the left and
    // right limits it is cut to. Row 1 has only the upper edge and row 3 only the lower, so both
    // break the band.
    const form::chart::Band band =
        form::chart::bandBetween(rowsFrom("xxx.xx", 1), rowsFrom("x.xxxx", 9), 2, 0, 100, {1, 2, 3});
    // Rows 0, 2 and 4-5 have both edges: two bars and one polygon.
    ASSERT_EQ(band.polygons.size(), 3U);
    // Row 0 lies at x = 0, so its bar would reach from -2 to 2 and is cut to 0 to 2. Row 2 at x =
    // 20 has room and gets the full 18 to 22.
    EXPECT_EQ(band.polygons[0], (std::vector<Point>{{0, 1}, {2, 1}, {2, 9}, {0, 9}}));  // kept within the left edge
    EXPECT_EQ(band.polygons[1], (std::vector<Point>{{18, 1}, {22, 1}, {22, 9}, {18, 9}}));
    EXPECT_EQ(band.polygons[2], (std::vector<Point>{{40, 1}, {50, 1}, {50, 9}, {40, 9}}));  // upper forward, lower back
}

// Rows of ATK 0, 10, 20 ...: damage rising, hits falling, the probability
// falling; `gaps` lists rows without values.
Input risingRows(std::size_t rows, const std::vector<std::size_t>& gaps = {}) {
    using form::chart::AxisSide;
    using form::chart::PlotSide;
    using form::chart::Style;
    namespace colours = calc::colours;
    // The columns are set up with empty values first and filled row by row below. Tests rely on
    // this order and on the five columns giving four legend entries, since the lower band edge has
    // an empty legend.
    Input input;
    input.xCaption = "ATK";
    input.separator = U',';
    input.plotted = {
        {{}, Style::Line, PlotSide::Lower, AxisSide::Left, colours::hitsPurple, "Schläge", true},
        {{}, Style::Line, PlotSide::Upper, AxisSide::Left, colours::damageBlue, "Reiner Schaden"},
        {{}, Style::BandHigh, PlotSide::Upper, AxisSide::Left, colours::bandBlue, "Geringst- bis höchstmöglicher Schaden"},
        {{}, Style::BandLow, PlotSide::Upper, AxisSide::Left, colours::bandBlue, ""},
        {{}, Style::Line, PlotSide::Lower, AxisSide::Right, colours::probabilityOrange,
         "absolute Trefferwahrscheinlichkeit (%)"},
    };
    input.axisCaptions = {
        {PlotSide::Upper, AxisSide::Left, "Schaden", {0, 0, 0}},
        {PlotSide::Lower, AxisSide::Left, "Schläge", colours::hitsPurple},
        {PlotSide::Lower, AxisSide::Right, "absolute Trefferwahrscheinlichkeit (%)", colours::probabilityOrange},
    };
    // Row 0 has ATK 0, damage 20, band 16 to 24, 25 hits and 95 percent. Row 40 has ATK 400,
    // damage 1620, band 1296 to 1944, 1 hit and 55 percent. The 20 added to the damage also keeps
    // the division for the hits away from zero.
    for (std::size_t row = 0; row < rows; ++row) {
        const double atk = 10.0 * static_cast<double>(row);
        const bool gap = std::find(gaps.begin(), gaps.end(), row) != gaps.end();
        const double damage = 4 * atk + 20;
        // Must stay in the order of input.plotted, because the loop below pairs the two by index.
        const double values[] = {std::ceil(500 / damage), damage, 1.2 * damage, 0.8 * damage, 95 - atk / 10};
        // A gap row still gets its x, so x and the values of each column stay equally long and
        // later rows keep their place. The gap itself blanks all five columns at once.
        input.x.push_back(atk);
        for (std::size_t c = 0; c < input.plotted.size(); ++c) {
            input.plotted[c].values.push_back(gap ? std::nullopt : std::optional<double>(values[c]));
        }
    }
    return input;
}

// The columns of the upper plot: pure, highest and lowest damage.
std::vector<form::chart::Plotted*> damageColumns(Input& input) {
    // The pointers refer into input.plotted, so they hold only until that vector grows; callers
    // change values through them before adding columns.
    std::vector<form::chart::Plotted*> columns;
    for (auto& column : input.plotted) {
        if (column.plot == form::chart::PlotSide::Upper) columns.push_back(&column);
    }
    return columns;
}

// Left, top, width and height, so the right edge is 794 and the bottom 322. Left and top are not
// zero, which shows up a layout that forgets to add the area's own offset.
constexpr Box area = {10, 20, 784, 302};

bool within(Point p, Box box) {
    // Allows for rounding when a value at the end of an axis is mapped onto the frame's edge; it
    // is far below a visible pixel.
    constexpr double slack = 1e-9;
    return p.x >= box.left - slack && p.x <= box.right() + slack && p.y >= box.top - slack &&
           p.y <= box.bottom() + slack;
}

// Two opposite corners are enough, since both boxes have sides parallel to the axes.
bool within(Box inner, Box outer) {
    return within(Point{inner.left, inner.top}, outer) && within(Point{inner.right(), inner.bottom()}, outer);
}

// Every point of a plot's lines and bands lies in its frame.
void expectPointsInFrame(const form::chart::Plot& plot, const std::string& what) {
    for (const auto& line : plot.lines) {
        for (const auto& run : line.runs) {
            for (Point p : run) EXPECT_TRUE(within(p, plot.frame)) << what;
        }
        for (Point p : line.markers) EXPECT_TRUE(within(p, plot.frame)) << what;
    }
    for (const auto& band : plot.bands) {
        for (const auto& polygon : band.polygons) {
            for (Point p : polygon) EXPECT_TRUE(within(p, plot.frame)) << what;
        }
    }
}

TEST(LayoutChart, StacksTwoFramesOverOneXAxisInsideTheArea) {
    const Chart chart = form::chart::layoutChart(risingRows(41), area);
    EXPECT_TRUE(within(chart.damage.frame, area));
    EXPECT_TRUE(within(chart.hits.frame, area));
    EXPECT_LT(chart.damage.frame.bottom(), chart.hits.frame.top);
    // Equal left edges and widths make one ATK value stand at the same x in both plots, although
    // only the lower one has labels at its right.
    EXPECT_DOUBLE_EQ(chart.damage.frame.left, chart.hits.frame.left);
    EXPECT_DOUBLE_EQ(chart.damage.frame.width, chart.hits.frame.width);
    EXPECT_GT(chart.damage.frame.height, 0);
    EXPECT_GT(chart.hits.frame.height, 0);

    EXPECT_EQ(chart.damage.x.ticks.size(), chart.hits.x.ticks.size());
    // The input puts no column on the upper plot's right axis, so that axis stays without ticks;
    // the probability fills the lower one.
    EXPECT_TRUE(chart.damage.right.ticks.empty());
    EXPECT_FALSE(chart.hits.right.ticks.empty());
    EXPECT_EQ(chart.hits.left.caption.text, "Schläge");
    EXPECT_EQ(chart.xCaption.text, "ATK");
    EXPECT_TRUE(within(chart.xCaption.anchor, area));
}

TEST(LayoutChart, PutsEveryTickAndPointWhereItsValueIs) {
    const Chart chart = form::chart::layoutChart(risingRows(41), area);
    const Box& frame = chart.damage.frame;
    // x from 0 to 400: the first row at the frame's left edge, the last at its right.
    ASSERT_EQ(chart.damage.lines.size(), 1U);
    ASSERT_EQ(chart.damage.lines[0].runs.size(), 1U);
    const std::vector<Point>& run = chart.damage.lines[0].runs[0];
    ASSERT_EQ(run.size(), 41U);
    EXPECT_DOUBLE_EQ(run.front().x, frame.left);
    EXPECT_DOUBLE_EQ(run.back().x, frame.right());
    for (const auto* plot : {&chart.damage, &chart.hits}) {
        for (const auto& tick : plot->x.ticks) {
            // The x axis ends at the data, not at round ticks, so 0 to 400 spans the whole frame
            // and a tick at 100 stands a quarter of the way across.
            EXPECT_DOUBLE_EQ(tick.position, frame.left + tick.value / 400 * frame.width) << tick.label.text;
            EXPECT_DOUBLE_EQ(tick.label.anchor.x, tick.position);
            EXPECT_EQ(tick.label.align, Align::Centre);
            EXPECT_GT(tick.label.anchor.y, plot->frame.bottom());
        }
        for (const auto& tick : plot->left.ticks) {
            EXPECT_GE(tick.position, plot->frame.top);
            EXPECT_LE(tick.position, plot->frame.bottom());
            // With right alignment the anchor is where the text ends, so an anchor left of the
            // frame keeps the label clear of it whatever its length.
            EXPECT_LT(tick.label.anchor.x, plot->frame.left);
            EXPECT_EQ(tick.label.align, Align::Right);
        }
        expectPointsInFrame(*plot, "41 rows");
    }
    // The damage axis ends at round ticks around 20 .. 1944.
    EXPECT_EQ(chart.damage.left.ticks.front().label.text, "0");
    // The top comes from the band's upper edge, not from the damage line: row 40 gives 1.2 * 1620
    // = 1944, rounded up to 2000.
    EXPECT_EQ(chart.damage.left.ticks.back().label.text, "2000");
    // Pixels grow downwards, so the lowest tick lies at the frame's bottom and the highest at its
    // top.
    EXPECT_DOUBLE_EQ(chart.damage.left.ticks.front().position, frame.bottom());
    EXPECT_DOUBLE_EQ(chart.damage.left.ticks.back().position, frame.top);
}

TEST(LayoutChart, BreaksTheLinesAndTheBandAtRowsWithoutValues) {
    const Chart chart = form::chart::layoutChart(risingRows(12, {3, 6, 7, 9}), area);
    // Rows 0-2, 4-5, 8, 10-11.
    const auto& line = chart.damage.lines[0];
    ASSERT_EQ(line.runs.size(), 3U);
    EXPECT_EQ(line.runs[0].size(), 3U);
    EXPECT_EQ(line.runs[1].size(), 2U);
    EXPECT_EQ(line.runs[2].size(), 2U);
    EXPECT_EQ(line.markers.size(), 1U);
    // One more than the line has runs: the lone row 8 is a marker on the line but a narrow bar,
    // and so a polygon, in the band.
    EXPECT_EQ(chart.damage.bands[0].polygons.size(), 4U);
    // Holds for both hits and probability, since a gap row blanks their values as well.
    for (const auto& hitsLine : chart.hits.lines) EXPECT_EQ(hitsLine.runs.size(), 3U);
    expectPointsInFrame(chart.damage, "gaps");
    expectPointsInFrame(chart.hits, "gaps");
}

TEST(LayoutChart, ShowsOneRowAsMarkersInTheFrameAndAnAxisAroundIt) {
    const Chart chart = form::chart::layoutChart(risingRows(1), area);
    for (const auto* plot : {&chart.damage, &chart.hits}) {
        for (const auto& line : plot->lines) {
            EXPECT_TRUE(line.runs.empty());
            ASSERT_EQ(line.markers.size(), 1U);
            // The only x is 0, a range without width, which is spread to -1 and 1; the row
            // therefore lands in the middle of the frame.
            EXPECT_DOUBLE_EQ(line.markers[0].x, plot->frame.left + plot->frame.width / 2);
        }
        EXPECT_GE(plot->x.ticks.size(), 2U);
        EXPECT_GE(plot->left.ticks.size(), 2U);
        expectPointsInFrame(*plot, "one row");
    }
    ASSERT_EQ(chart.damage.bands[0].polygons.size(), 1U);
    EXPECT_EQ(chart.damage.bands[0].polygons[0].size(), 4U);
}

TEST(LayoutChart, DrawsAConstantColumnAcrossTheMiddle) {
    Input input = risingRows(5);
    // All three columns share the left axis, so the band's edges have to be 100 too; otherwise
    // they would widen the range and move the line off the middle.
    for (auto* column : damageColumns(input)) {
        for (auto& value : column->values) value = 100;
    }
    const Chart chart = form::chart::layoutChart(input, area);
    const Box& frame = chart.damage.frame;
    // 100 is spread evenly to 90 and 110 and widened to ticks on both sides, which leaves it at
    // the centre.
    for (Point p : chart.damage.lines[0].runs.at(0)) EXPECT_DOUBLE_EQ(p.y, frame.top + frame.height / 2);
    Labels labels;
    for (const auto& tick : chart.damage.left.ticks) labels.push_back(tick.label.text);
    EXPECT_NE(std::find(labels.begin(), labels.end(), "100"), labels.end());
}

TEST(LayoutChart, KeepsFramesAndAxesWithoutAnyValue) {
    // Two ways to have no value: no rows at all, and five rows that are all gaps. In the second
    // case x still has a range, in the first neither axis has one.
    for (const std::size_t rows : {0, 5}) {
        std::vector<std::size_t> all;
        for (std::size_t row = 0; row < rows; ++row) all.push_back(row);
        const Chart chart = form::chart::layoutChart(risingRows(rows, all), area);
        for (const auto* plot : {&chart.damage, &chart.hits}) {
            EXPECT_GT(plot->frame.width, 0) << rows;
            EXPECT_GE(plot->x.ticks.size(), 2U) << rows;
            EXPECT_GE(plot->left.ticks.size(), 2U) << rows;
            for (const auto& line : plot->lines) EXPECT_TRUE(line.runs.empty() && line.markers.empty()) << rows;
        }
        EXPECT_TRUE(chart.damage.bands[0].polygons.empty()) << rows;
        // The legend follows the columns listed, not whether they hold values, so it keeps its
        // four entries.
        EXPECT_EQ(chart.legend.size(), 4U) << rows;
    }
}

// Whatever columns the input lists are laid out: one more on the upper plot's
// right axis gives that axis ticks and a caption, a line and a legend entry.
TEST(LayoutChart, LaysOutAnAddedColumnOnItsOwnAxis) {
    Input input = risingRows(41);
    form::chart::Plotted added{{}, form::chart::Style::Line, form::chart::PlotSide::Upper,
                               form::chart::AxisSide::Right, {1, 2, 3}, "Kritischer Schaden"};
    // Falls from 1000 to 600, a range that differs from the damage on the left axis, so the label
    // 1000 at the top shows that the right axis was scaled from this column alone.
    for (double x : input.x) added.values.push_back(1000 - x);
    input.plotted.push_back(added);
    input.axisCaptions.push_back({form::chart::PlotSide::Upper, form::chart::AxisSide::Right, "Kritisch", {1, 2, 3}});
    const Chart before = form::chart::layoutChart(risingRows(41), area);
    const Chart chart = form::chart::layoutChart(input, area);

    ASSERT_EQ(chart.damage.lines.size(), 2U);
    // The blue part of 3 is unique to the added column and so identifies its line, which follows
    // the one already there.
    EXPECT_EQ(chart.damage.lines[1].colour.blue, 3);
    ASSERT_EQ(chart.damage.lines[1].runs.size(), 1U);
    EXPECT_EQ(chart.damage.lines[1].runs[0].size(), 41U);
    expectPointsInFrame(chart.damage, "added column");
    ASSERT_FALSE(chart.damage.right.ticks.empty());
    EXPECT_EQ(chart.damage.right.ticks.back().label.text, "1000");
    EXPECT_EQ(chart.damage.right.caption.text, "Kritisch");
    // The upper plot's entries come first, so the added one follows its band.
    ASSERT_EQ(chart.legend.size(), before.legend.size() + 1);
    EXPECT_EQ(chart.legend[2].text.text, "Kritischer Schaden");
    // The lower plot's first entry moves from index 2 to 3, behind the two original upper entries
    // and the new one.
    EXPECT_EQ(chart.legend[3].text.text, before.legend[2].text.text);
}

TEST(LayoutChart, LabelsInTheMainWindowsStyleAtTheExtremes) {
    struct Case {
        const char* what;
        double scale;
        const char* topDamageLabel;
    };
    // The largest value is 1944 times the scale: 1.944E303 rounds up to 2E303 and 1.944E-9 to
    // 2E-9. With -1 the values run from -1944 to -16, so the top tick is 0 and the band's high
    // edge lies below its low edge.
    const Case cases[] = {{"huge", 1e300, "2E303"}, {"tiny", 1e-12, "2E-9"}, {"negative", -1, "0"}};
    for (const Case& c : cases) {
        Input input = risingRows(41);
        for (auto* column : damageColumns(input)) {
            // Dereferencing needs a value in each row, which holds because this input is built
            // without gaps.
            for (auto& value : column->values) value = *value * c.scale;
        }
        const Chart chart = form::chart::layoutChart(input, area);
        EXPECT_EQ(chart.damage.left.ticks.back().label.text, c.topDamageLabel) << c.what;
        expectPointsInFrame(chart.damage, c.what);
    }
}

TEST(LayoutChart, SpacesTheXLabelsSoThatTheyDoNotTouch) {
    for (const double width : {300.0, 637.0, 784.0, 1904.0}) {
        Input input = risingRows(101);
        for (double& x : input.x) x = x * 1e-3 + 0.123456;  // long labels
        const Chart chart = form::chart::layoutChart(input, {0, 0, width, 302});
        const auto& ticks = chart.hits.x.ticks;
        ASSERT_GE(ticks.size(), 2U) << width;
        // An estimate of the drawn width: 0.55 of the font size per character. Counting bytes
        // works here because digits and the comma take one byte each.
        const double labelWidth = 0.55 * input.fontPixels * static_cast<double>(ticks.back().label.text.size());
        // Labels are centred on their ticks, so two of this width stay apart when their centres
        // are more than one width apart. At the outer ticks half a label has to fit within the
        // area, which starts at 0 here.
        EXPECT_GT(ticks[1].position - ticks[0].position, labelWidth) << width;
        EXPECT_GE(ticks.front().position - labelWidth / 2, 0) << width;
        EXPECT_LE(ticks.back().position + labelWidth / 2, width) << width;
    }
}

TEST(LayoutChart, GivesALegendEntryPerColumnOnItsOwnPlace) {
    const Chart chart = form::chart::layoutChart(risingRows(41), area);
    ASSERT_EQ(chart.legend.size(), 4U);
    EXPECT_EQ(chart.legend[0].text.text, "Reiner Schaden");
    EXPECT_TRUE(chart.legend[1].band);
    EXPECT_EQ(chart.legend[2].text.text, "Schläge");
    EXPECT_EQ(chart.legend[3].text.text, "absolute Trefferwahrscheinlichkeit (%)");
    EXPECT_EQ(chart.legend[0].colour.blue, chart.damage.lines[0].colour.blue);
    EXPECT_EQ(chart.legend[2].colour.red, chart.hits.lines[0].colour.red);
    for (std::size_t i = 0; i < chart.legend.size(); ++i) {
        const auto& entry = chart.legend[i];
        EXPECT_TRUE(within(entry.key, area)) << entry.text.text;
        EXPECT_LT(entry.text.anchor.y, chart.damage.frame.top) << entry.text.text;
        EXPECT_GT(entry.text.anchor.x, entry.key.right()) << entry.text.text;
        // Entries may wrap onto another line, where the key starts again at the left, so positions
        // are compared only between neighbours on the same line.
        if (i > 0 && entry.text.anchor.y == chart.legend[i - 1].text.anchor.y) {
            EXPECT_GT(entry.key.left, chart.legend[i - 1].text.anchor.x) << entry.text.text;
        }
    }
}

TEST(LayoutChart, WritesTickLabelsWithTheRegionalSeparator) {
    Input input = risingRows(3);
    for (double& x : input.x) x /= 100;  // 0, 0.1, 0.2
    input.separator = U',';
    // The second tick is a fraction below one, so the separator follows a single digit at index 1;
    // a label without it would give npos and fail.
    EXPECT_EQ(form::chart::layoutChart(input, area).hits.x.ticks.at(1).label.text.find(','), 1U);
    input.separator = U'.';
    EXPECT_EQ(form::chart::layoutChart(input, area).hits.x.ticks.at(1).label.text.find('.'), 1U);
}

TEST(SeriesChartInput, PlotsEachRowsVariedValueAndTheTablesNumbers) {
    calc::Series series;
    series.varied = calc::Field::EDEF;
    series.separator = U',';
    for (int i = 0; i < 3; ++i) {
        calc::SeriesRow& row = series.rows.emplace_back();
        row.variedValue = 10.0 * i;
        // Each number encodes its origin, 100 times the column plus the row: column 3 in row 2
        // holds 302. A value taken from the wrong column or row is then recognisable in the
        // failure.
        for (std::size_t column = 0; column < calc::seriesColumns.size(); ++column) {
            row.values[column] = 100.0 * static_cast<double>(column) + i;
        }
    }
    series.rows[1].values[0].reset();  // "Unbesiegbar!" in Schläge
    const Input input = calc::seriesChartInput(series, 22);
    // Looks up a field's place in the table, so the expected numbers follow seriesColumns if its
    // order changes.
    const auto columnOf = [](calc::Field field) {
        return static_cast<double>(std::find(calc::seriesColumns.begin(), calc::seriesColumns.end(), field) -
                                   calc::seriesColumns.begin());
    };
    using form::chart::AxisSide;
    using form::chart::PlotSide;
    using form::chart::Style;
    struct Expected {
        calc::Field field;
        Style style;
        PlotSide plot;
        AxisSide axis;
        const char* legend;
    };
    // The drawn columns in table order; Kritisch and Element are not drawn.
    const Expected expected[] = {
        {calc::Field::ESchlaege, Style::Line, PlotSide::Lower, AxisSide::Left, "Schläge"},
        {calc::Field::ESchaden, Style::Line, PlotSide::Upper, AxisSide::Left, "Reiner Schaden"},
        {calc::Field::EHSchaden, Style::BandHigh, PlotSide::Upper, AxisSide::Left,
         "Geringst- bis höchstmöglicher Schaden"},
        {calc::Field::ENSchaden, Style::BandLow, PlotSide::Upper, AxisSide::Left, ""},
        {calc::Field::ETrefferwahrscheinlichkeit, Style::Line, PlotSide::Lower, AxisSide::Right,
         "absolute Trefferwahrscheinlichkeit (%)"},
    };
    EXPECT_EQ(input.x, (std::vector<double>{0, 10, 20}));
    // Stops the test on a different count, since the loop below indexes both lists together.
    ASSERT_EQ(input.plotted.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const Expected& e = expected[i];
        const auto& plotted = input.plotted[i];
        const double base = 100 * columnOf(e.field);
        // Row 1 of Schläge was reset above, so it must reach the chart as a gap and not as zero.
        const std::optional<double> middle = e.field == calc::Field::ESchlaege ? std::nullopt
                                                                               : std::optional<double>(base + 1);
        EXPECT_EQ(plotted.values, (std::vector<std::optional<double>>{base, middle, base + 2})) << e.legend;
        EXPECT_EQ(plotted.style, e.style) << e.legend;
        EXPECT_EQ(plotted.plot, e.plot) << e.legend;
        EXPECT_EQ(plotted.axis, e.axis) << e.legend;
        EXPECT_EQ(plotted.legend, e.legend);
    }
    EXPECT_EQ(input.xCaption, "DEF");
    // One name for the hit probability: the right axis says what the legend says.
    const auto captionOn = [&](PlotSide plot, AxisSide axis) {
        for (const auto& caption : input.axisCaptions) {
            if (caption.plot == plot && caption.axis == axis) return caption.text;
        }
        // A marker for a missing caption, distinct from an empty text; the explicit std::string
        // keeps both returns of the lambda the same type.
        return std::string("(none)");
    };
    EXPECT_EQ(captionOn(PlotSide::Upper, AxisSide::Left), "Schaden");
    EXPECT_EQ(captionOn(PlotSide::Lower, AxisSide::Left), "Schläge");
    EXPECT_EQ(captionOn(PlotSide::Lower, AxisSide::Right), "absolute Trefferwahrscheinlichkeit (%)");
    EXPECT_EQ(captionOn(PlotSide::Upper, AxisSide::Right), "(none)");
    EXPECT_EQ(input.separator, U',');
    EXPECT_EQ(input.fontPixels, 22);
}

}  // namespace

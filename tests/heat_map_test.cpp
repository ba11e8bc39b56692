// The Kreuztabelle's colour rules: the scale against the published viridis
// table, the contrast of every text colour against its cell, the steps of
// Schläge, the special colours, forced colours and the legend's ticks.
#include "form/heat_map.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace form {
// Where the comparisons look for it.
bool operator==(Rgb a, Rgb b) { return a.red == b.red && a.green == b.green && a.blue == b.blue; }
}  // namespace form

namespace {

using namespace form::heat;
using Kind = CellValue::Kind;

// Writes the channels as numbers, as in "68,1,84", for the failure messages.
std::string shown(form::Rgb c) {
    return std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue);
}

// Black has luminance 0, so the ratio is (L + 0.05) / 0.05: 1 for black itself, 21 for white, and
// strictly rising between them.
double luminanceOrder(form::Rgb c) { return contrastRatio(c, black); }  // grows with the luminance

// One step of tolerance in each channel leaves room for rounding to whole channel values.
TEST(Viridis, FollowsThePublishedTableWithinOneStep) {
    struct Case {
        int index;  // into the 256-colour table
        form::Rgb colour;
    };
    const Case cases[] = {
        {0, {68, 1, 84}},     {8, {71, 13, 96}},     {100, {42, 118, 142}}, {128, {33, 145, 140}},
        {156, {37, 171, 130}}, {200, {112, 207, 87}}, {242, {221, 227, 24}}, {246, {231, 228, 25}},
        {250, {241, 229, 29}}, {252, {246, 230, 32}}, {255, {253, 231, 37}},
    };
    for (const Case& c : cases) {
        // The divisor is a floating-point number: with whole-number division each index below 255
        // would give 0.
        const form::Rgb got = viridis(c.index / 255.0);
        EXPECT_LE(std::abs(got.red - c.colour.red), 1) << c.index << ": " << shown(got);
        EXPECT_LE(std::abs(got.green - c.colour.green), 1) << c.index << ": " << shown(got);
        EXPECT_LE(std::abs(got.blue - c.colour.blue), 1) << c.index << ": " << shown(got);
    }
    // Positions outside 0 to 1 are held at the nearer end, so a value slightly past the range
    // still gets a colour of the scale.
    EXPECT_EQ(viridis(-1), viridis(0));
    EXPECT_EQ(viridis(2), viridis(1));
}

// Tests all 256 positions of the scale, including the middle, where neither black nor white text
// has as much contrast as at the ends.
TEST(Viridis, RunsFromDarkToLightAndEveryTextOnItIsReadable) {
    for (int i = 0; i <= 255; ++i) {
        const form::Rgb colour = viridis(i / 255.0);
        EXPECT_GE(contrastRatio(colour, textColourOn(colour)), minimumContrast) << i << ": " << shown(colour);
        // Compares with the colour 16 positions earlier, not with the direct neighbour, whose
        // rounded channels may differ too little for a strict comparison. The first 16 positions
        // have no such partner.
        if (i >= 16) {
            EXPECT_GT(luminanceOrder(colour), luminanceOrder(viridis((i - 16) / 255.0))) << i << ": " << shown(colour);
        }
    }
    EXPECT_EQ(textColourOn(viridis(0)), white);
    EXPECT_EQ(textColourOn(viridis(1)), black);
}

TEST(Contrast, AsTheGuidelinesDefineIt) {
    // Black against white is 1.05 / 0.05 = 21. The order of the arguments must not matter, and a
    // colour against itself gives 1.
    EXPECT_DOUBLE_EQ(contrastRatio(black, white), 21);
    EXPECT_DOUBLE_EQ(contrastRatio(white, black), 21);
    EXPECT_DOUBLE_EQ(contrastRatio({119, 119, 119}, {119, 119, 119}), 1);
    EXPECT_NEAR(contrastRatio({118, 118, 118}, white), 4.54, 0.01);  // the lightest grey for small text on white
}

// ---- The cells ----

std::vector<CellValue> numbers(std::initializer_list<double> values) {
    // Cells of the number kind in the given order, so index i of the map belongs to the i-th
    // value.
    std::vector<CellValue> cells;
    for (double v : values) cells.push_back({Kind::number, v});
    return cells;
}

// A cell's position on the scale is (value - lowest) / (highest - lowest), taken over the numbers
// of the whole grid.
TEST(HeatMap, NumbersRunFromTheScalesDarkEndToItsLightEnd) {
    struct Case {
        const char* name;
        std::vector<CellValue> cells;
        bool wholeSteps;
        std::vector<form::Rgb> backgrounds;
    };
    // From 10 to 30, 15 lies at 5 / 20 = 0.25. With equal values the divisor would be 0, so they
    // take 0.5. In whole steps 2.4 counts as 2 and lands at 1 / 2, where the smooth scale would
    // put it at 0.7. The value 1e20 does not fit a 64-bit integer, so steps must not be counted by
    // converting it.
    const Case cases[] = {
        {"lowest to highest", numbers({10, 20, 30, 15}), false, {viridis(0), viridis(0.5), viridis(1), viridis(0.25)}},
        {"negative values", numbers({-5, 5, 0}), false, {viridis(0), viridis(1), viridis(0.5)}},
        {"a single value takes the middle", numbers({7, 7}), false, {viridis(0.5), viridis(0.5)}},
        {"one colour per whole number", numbers({1, 2, 3, 3, 5}), true,
         {viridis(0), viridis(0.25), viridis(0.5), viridis(0.5), viridis(1)}},
        {"whole steps round a stray fraction", numbers({1, 2.4, 3}), true, {viridis(0), viridis(0.5), viridis(1)}},
        {"hits too large to count one by one", numbers({1e20, 1e20}), true, {viridis(0.5), viridis(0.5)}},
    };
    for (const Case& c : cases) {
        const HeatMap map = heatMap(c.cells, {c.wholeSteps});
        ASSERT_EQ(map.cells.size(), c.backgrounds.size()) << c.name;
        for (std::size_t i = 0; i < c.backgrounds.size(); ++i) {
            EXPECT_TRUE(map.cells[i].painted) << c.name << " " << i;
            EXPECT_EQ(map.cells[i].background, c.backgrounds[i]) << c.name << " " << i << ": "
                                                                 << shown(map.cells[i].background);
            // The text colour has to follow from the cell's own background, so that it turns from
            // white to black along with the scale.
            EXPECT_EQ(map.cells[i].text, textColourOn(c.backgrounds[i])) << c.name << " " << i;
        }
    }
}

// Cells without a number still take their place in the result, so indices 1 and 2 keep their
// positions between the two numbers.
TEST(HeatMap, CellsWithoutANumberHaveTheirOwnReadableColoursNamedInTheLegend) {
    const std::vector<CellValue> cells = {{Kind::number, 1}, {Kind::unbeatable}, {Kind::empty}, {Kind::number, 4}};
    const HeatMap map = heatMap(cells, {true});
    EXPECT_EQ(map.cells[1].background, unbeatableSwatch.colour);
    EXPECT_EQ(map.cells[2].background, emptySwatch.colour);
    for (const Swatch& swatch : {unbeatableSwatch, emptySwatch}) {
        EXPECT_GE(contrastRatio(swatch.colour, textColourOn(swatch.colour)), minimumContrast) << swatch.name;
        for (int i = 0; i <= 255; i += 5) {
            // The special colours must stand out from the scale as well, or such a cell could pass
            // for a number. The scale is sampled at every fifth position.
            EXPECT_GT(contrastRatio(swatch.colour, viridis(i / 255.0)), 1.2) << swatch.name << " " << i;
        }
    }
    ASSERT_EQ(map.legend.specials.size(), 2u);
    EXPECT_STREQ(map.legend.specials[0].name, "Unbesiegbar!");
    EXPECT_STREQ(map.legend.specials[1].name, "Kein Ergebnis (Fehler)");

    // Only those that occur are named; without numbers there is no bar.
    const HeatMap unbeatable = heatMap(std::vector<CellValue>{{Kind::unbeatable}}, {});
    // With no number there is no lowest or highest value, so neither bar nor ticks can be built;
    // the legend then consists of the swatch alone.
    ASSERT_EQ(unbeatable.legend.specials.size(), 1u);
    EXPECT_STREQ(unbeatable.legend.specials[0].name, unbeatableSwatch.name);
    EXPECT_TRUE(unbeatable.legend.bands.empty());
    EXPECT_TRUE(unbeatable.legend.ticks.empty());
    EXPECT_TRUE(heatMap(numbers({1, 2}), {}).legend.specials.empty());
}

// The map keeps one entry for each cell, merely unpainted, so a caller can index it as usual. The
// legend is empty because there are no colours to explain.
TEST(HeatMap, UnderForcedColoursNothingIsPainted) {
    const std::vector<CellValue> cells = {{Kind::number, 1}, {Kind::unbeatable}, {Kind::empty}};
    Request request;
    request.mode = Mode::forced;
    const HeatMap map = heatMap(cells, request);
    ASSERT_EQ(map.cells.size(), 3u);
    for (const CellColours& cell : map.cells) EXPECT_FALSE(cell.painted);
    EXPECT_TRUE(map.legend.bands.empty());
    EXPECT_TRUE(map.legend.ticks.empty());
    EXPECT_TRUE(map.legend.specials.empty());
}

// ---- The legend ----

std::vector<std::string> labels(const Legend& legend) {
    // Keeps the order of the ticks, so the comparison also checks that they ascend.
    std::vector<std::string> all;
    for (const auto& tick : legend.ticks) all.push_back(tick.label);
    return all;
}

TEST(Legend, TicksAreRoundNumbersWithTheSeparatorInsideTheBar) {
    struct Case {
        const char* name;
        std::vector<CellValue> cells;
        bool wholeSteps;
        rtl::Separator separator;
        // The values at the bar's two ends. For few whole numbers they lie half a step outside the
        // data, for the others on the lowest and highest value.
        double low, high;
        std::vector<std::string> ticks;
    };
    // Ticks are multiples of a round step that fall within the bar: from 120 to 980 by 200 that is
    // 200 to 800, as 0 and 1000 lie outside. Labels share their number of decimals, hence "1,0"
    // beside "0,5". Hits from 1 to 4 get a bar from 0.5 to 4.5 with a tick in the middle of each
    // step, whereas 1 to 250 is too many for single steps and runs from 1 to 250.
    const Case cases[] = {
        {"tenths with a comma", numbers({0.1, 2.5}), false, U',', 0.1, 2.5, {"0,5", "1,0", "1,5", "2,0", "2,5"}},
        {"tenths with a full stop", numbers({0.1, 2.5}), false, U'.', 0.1, 2.5, {"0.5", "1.0", "1.5", "2.0", "2.5"}},
        {"hundreds", numbers({120, 980}), false, U',', 120, 980, {"200", "400", "600", "800"}},
        {"hits, one step each", numbers({1, 4}), true, U',', 0.5, 4.5, {"1", "2", "3", "4"}},
        {"many hits", numbers({1, 250}), true, U',', 1, 250, {"50", "100", "150", "200", "250"}},
    };
    for (const Case& c : cases) {
        Request request;
        request.wholeSteps = c.wholeSteps;
        request.separator = c.separator;
        const Legend legend = heatMap(c.cells, request).legend;
        EXPECT_DOUBLE_EQ(legend.low, c.low) << c.name;
        EXPECT_DOUBLE_EQ(legend.high, c.high) << c.name;
        EXPECT_EQ(labels(legend), c.ticks) << c.name;
    }
}

// Hits of 2 and 4 give three steps, because 3 keeps its band although no cell has it. The bands
// are 1.5 to 2.5, 2.5 to 3.5 and 3.5 to 4.5, each in one flat colour at 0, 0.5 and 1 of the scale.
TEST(Legend, TheBarIsStepsForFewHitsAndTheSmoothScaleOtherwise) {
    const Legend steps = heatMap(numbers({2, 4}), {true}).legend;
    ASSERT_EQ(steps.bands.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const Band& band = steps.bands[i];
        EXPECT_DOUBLE_EQ(band.from, 1.5 + static_cast<double>(i)) << i;
        EXPECT_DOUBLE_EQ(band.to, 2.5 + static_cast<double>(i)) << i;
        EXPECT_EQ(band.fromColour, band.toColour) << i;
        EXPECT_EQ(band.fromColour, viridis(static_cast<double>(i) / 2)) << i;
    }
    // The last two arguments are the bar's start and end, not its start and length: 100 + (3 -
    // 1.5) / 3 * 300 = 250, and the bar's high end falls on 400.
    EXPECT_DOUBLE_EQ(steps.position(3, 100, 400), 250);  // the middle step's middle
    EXPECT_DOUBLE_EQ(steps.position(steps.bands.back().to, 100, 400), 400);

    const Legend smooth = heatMap(numbers({-10, 10}), {}).legend;
    // Fatal, because front() and back() need at least one band.
    ASSERT_FALSE(smooth.bands.empty());
    EXPECT_DOUBLE_EQ(smooth.bands.front().from, -10);
    EXPECT_DOUBLE_EQ(smooth.bands.back().to, 10);
    EXPECT_EQ(smooth.bands.front().fromColour, viridis(0));
    EXPECT_EQ(smooth.bands.back().toColour, viridis(1));
    // Each band must begin with the value and colour its predecessor ended with; a gap or a jump
    // in colour would be visible in the bar.
    for (std::size_t i = 1; i < smooth.bands.size(); ++i) {
        EXPECT_DOUBLE_EQ(smooth.bands[i].from, smooth.bands[i - 1].to) << i;
        EXPECT_EQ(smooth.bands[i].fromColour, smooth.bands[i - 1].toColour) << i;
    }
}

}  // namespace

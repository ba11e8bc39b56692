// The series window's description: its inputs are the main window's, its
// tab order and Alt letters are complete and distinct, and the table and the
// chart take the room below the fixed controls at every size.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "form/layout.h"
#include "form/series_window.h"

namespace {

namespace series = form::series;
using series::Kind;

TEST(SeriesWindow, ItsInputsAreTheMainWindowsWithTheirCaptionsAndStartingTexts) {
    for (const series::Choice& choice : series::choices) {
        const series::Control& field = series::control(choice.field);
        const form::Control& main = form::control(choice.field);
        EXPECT_EQ(field.kind, Kind::Edit) << choice.field;
        EXPECT_STREQ(field.caption, main.caption) << choice.field;
        ASSERT_NE(series::labelAbove(field), nullptr) << choice.field;
        EXPECT_STREQ(series::labelAbove(field)->caption, form::labelAbove(main)->caption) << choice.field;
    }
    EXPECT_EQ(series::control("CBElementresistenz").kind, Kind::CheckBox);
    EXPECT_STREQ(series::control("CBElementresistenz").caption, form::control("CBElementresistenz").caption);
}

TEST(SeriesWindow, OffersTheNineInputsInTabOrderByTheirCaptions) {
    const std::vector<std::string> expected = {
        "ATK", "Waffe", "Elementresistenz", "TEM (Dex)", "Hit-Rate (Waffe)", "DEF", "HP", "Tem (Agi)",
        "Ausweichrate (EVA)",
    };
    std::vector<std::string> captions;
    for (const series::Choice& choice : series::choices) captions.emplace_back(choice.caption);
    EXPECT_EQ(captions, expected);
    EXPECT_STREQ(series::choices[series::startingChoice].field, "EATK");
}

TEST(SeriesWindow, TabOrderRunsThroughEveryControlButLabelsAndTheChartOnce) {
    const std::vector<std::string> expected = {
        "EATK", "EWaffe", "EElement", "EDex", "EHitrate", "EDEF", "EHP", "EAgi", "EEVA", "CBElementresistenz",
        "DDFeld", "EVon", "EBis", "ESchritt", "Button1", "Button2", "Button3", "SGVerlauf",
    };
    std::vector<std::string> stops;
    for (const series::Control* stop : series::tabStops()) {
        ASSERT_NE(stop, nullptr);
        stops.emplace_back(stop->name);
    }
    EXPECT_EQ(stops, expected);
    for (const series::Control& c : series::controls) {
        const bool stopsHere = c.kind != Kind::Label && c.kind != Kind::Chart;
        EXPECT_EQ(c.tabOrder != form::noTabStop, stopsHere) << c.name;
    }
}

TEST(SeriesWindow, NamesEveryFieldAndRegionForAScreenReader) {
    for (const series::Control& c : series::controls) {
        if (c.kind == Kind::Edit || c.kind == Kind::DropDown) {
            ASSERT_NE(series::labelAbove(c), nullptr) << c.name;
            EXPECT_STRNE(series::labelAbove(c)->caption, "") << c.name;
        }
        if (c.kind == Kind::Table || c.kind == Kind::Chart) {
            EXPECT_STRNE(c.caption, "") << c.name;
        }
    }
    EXPECT_STREQ(series::labelAbove(series::control("DDFeld"))->name, "LFeld");
    EXPECT_STREQ(series::fieldNamedBy(series::control("LFeld"))->name, "DDFeld");
    EXPECT_EQ(series::fieldNamedBy(series::control("EVon")), nullptr);
    EXPECT_THROW(series::control("EVerlauf"), std::out_of_range);
    EXPECT_STREQ(series::labelAbove(series::control("ESchritt"))->caption, "Schrittweite");
}

TEST(SeriesWindow, ButtonsHaveDistinctAltLettersAndEnterPressesBerechnen) {
    std::vector<char> letters;
    for (const series::Control& c : series::controls) {
        if (c.kind == Kind::Button) letters.push_back(form::accelerator(c.caption));
    }
    EXPECT_EQ(letters, (std::vector<char>{'b', 'k', 's'}));
    EXPECT_STREQ(series::buttonForAccelerator(U'K')->name, "Button2");
    EXPECT_STREQ(series::buttonForAccelerator(U's')->name, "Button3");
    EXPECT_EQ(series::buttonForAccelerator(U'a'), nullptr);
    EXPECT_STREQ(series::control(series::window.enterButton).caption, "&Berechnen");
}

TEST(SeriesWindow, NamesAreUniqueAndFixedControlsDoNotOverlapWithinTheMinimumWidth) {
    std::set<std::string> names;
    for (const series::Control& c : series::controls) EXPECT_TRUE(names.insert(c.name).second) << c.name;

    std::vector<const series::Control*> placed;
    for (const series::Control& c : series::controls) {
        if (c.kind == Kind::Table || c.kind == Kind::Chart) continue;
        EXPECT_GE(c.left, series::margin) << c.name;
        EXPECT_LE(c.left + c.width, series::window.minimumWidth - series::margin) << c.name;
        for (const series::Control* other : placed) {
            const bool apart = c.left >= other->left + other->width || other->left >= c.left + c.width ||
                               c.top >= other->top + other->height || other->top >= c.top + c.height;
            EXPECT_TRUE(apart) << c.name << " and " << other->name;
        }
        placed.push_back(&c);
    }
}

TEST(SeriesWindow, TheTableAndTheChartTakeTheRoomBelowTheFixedControls) {
    struct Case {
        int width, height;
    };
    const Case cases[] = {
        {series::window.minimumWidth, series::window.minimumHeight},
        {series::window.clientWidth, series::window.clientHeight},
        {1920, 1200},
        {series::window.minimumWidth, 2000},
        {3000, series::window.minimumHeight},
    };
    for (const Case& c : cases) {
        const series::Regions r = series::regions(c.width, c.height);
        const std::string size = std::to_string(c.width) + " x " + std::to_string(c.height);
        EXPECT_GE(r.table.top, series::stripBottom() + series::margin) << size;
        EXPECT_GE(r.chart.top, r.table.top + r.table.height + series::margin) << size;
        EXPECT_EQ(r.chart.top + r.chart.height, c.height - series::margin) << size;
        for (const form::Rect& region : {r.table, r.chart}) {
            EXPECT_EQ(region.left, series::margin) << size;
            EXPECT_EQ(region.width, c.width - 2 * series::margin) << size;
        }
        EXPECT_GE(r.table.height, series::tableMinimumHeight) << size;
        EXPECT_GE(r.chart.height, series::chartMinimumHeight) << size;
        EXPECT_GT(r.chart.height, r.table.height) << size;
    }
    // Below the minimum the regions keep their minimum sizes.
    const series::Regions small = series::regions(100, 100);
    EXPECT_EQ(small.table.height, series::tableMinimumHeight);
    EXPECT_EQ(small.chart.height, series::chartMinimumHeight);
    EXPECT_EQ(small.table.width, series::window.minimumWidth - 2 * series::margin);
}

TEST(SeriesWindow, SharesTheMainWindowsLook) {
    EXPECT_EQ(series::window.background.blue, form::window.background.blue);
    EXPECT_STREQ(series::window.fontFamily, form::window.fontFamily);
    EXPECT_EQ(series::window.fontPixels, form::window.fontPixels);
    EXPECT_LE(series::window.minimumWidth, series::window.clientWidth);
    EXPECT_LE(series::window.minimumHeight, series::window.clientHeight);
}

}  // namespace

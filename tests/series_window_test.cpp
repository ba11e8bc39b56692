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

using form::mainWindow;
using form::seriesWindow;
namespace series = form::series;
using form::Kind;

TEST(SeriesWindow, ItsInputsAreTheMainWindowsWithTheirCaptionsAndStartingTexts) {
    // Each choice carries a control name that must exist in both windows. form::control throws for
    // an unknown name, so a field renamed in only one window ends this test with an exception
    // instead of a failed comparison.
    for (const series::Choice& choice : series::choices) {
        const form::Control& field = form::control(seriesWindow, choice.field);
        const form::Control& main = form::control(mainWindow, choice.field);
        EXPECT_EQ(field.kind, Kind::Edit) << choice.field;
        EXPECT_STREQ(field.caption, main.caption) << choice.field;
        // This has to be an ASSERT because the next check dereferences the label, and a null
        // pointer there would crash the whole run.
        ASSERT_NE(form::labelAbove(seriesWindow, field), nullptr) << choice.field;
        EXPECT_STREQ(form::labelAbove(seriesWindow, field)->caption, form::labelAbove(mainWindow, main)->caption)
            << choice.field;
    }
    // The check box gets its own checks because the loop accepts only edit fields as choices.
    EXPECT_EQ(form::control(seriesWindow, "CBElementresistenz").kind, Kind::CheckBox);
    EXPECT_STREQ(form::control(seriesWindow, "CBElementresistenz").caption,
                 form::control(mainWindow, "CBElementresistenz").caption);
}

TEST(SeriesWindow, OffersTheNineInputsInTabOrderByTheirCaptions) {
    const std::vector<std::string> expected = {
        "ATK", "Waffe", "Elementresistenz", "TEM (Dex)", "Hit-Rate (Waffe)", "DEF", "HP", "Tem (Agi)",
        "Ausweichrate (EVA)",
    };
    std::vector<std::string> captions;
    // The vector comparison is order-sensitive, so inserting or moving a choice fails here even
    // when the captions stay the same.
    for (const series::Choice& choice : series::choices) captions.emplace_back(choice.caption);
    EXPECT_EQ(captions, expected);
    // startingChoice is an index into choices, so reordering the array can silently change which
    // input is selected first.
    EXPECT_STREQ(series::choices[series::startingChoice].field, "EATK");
}

TEST(SeriesWindow, TabOrderRunsThroughEveryControlButLabelsAndTheChartOnce) {
    const std::vector<std::string> expected = {
        "EATK", "EWaffe", "EElement", "EDex", "EHitrate", "EDEF", "EHP", "EAgi", "EEVA", "CBElementresistenz",
        "DDFeld", "EVon", "EBis", "ESchritt", "BBerechnen", "BKopieren", "BSpeichern", "SGVerlauf",
    };
    std::vector<std::string> stops;
    for (const form::Control* stop : form::tabStops(seriesWindow)) {
        ASSERT_NE(stop, nullptr);
        stops.emplace_back(stop->name);
    }
    EXPECT_EQ(stops, expected);
    // The list above fixes the order of the stops. This loop checks the other direction: a label
    // or chart given a tab number fails, and so does a control of another kind left at noTabStop.
    for (const form::Control& c : seriesWindow.controls) {
        const bool stopsHere = c.kind != Kind::Label && c.kind != Kind::Chart;
        EXPECT_EQ(c.tabOrder != form::noTabStop, stopsHere) << c.name;
    }
}

TEST(SeriesWindow, NamesEveryFieldAndRegionForAScreenReader) {
    for (const form::Control& c : seriesWindow.controls) {
        // An edit field or drop-down takes its name from the label above it, while a table or
        // chart has to carry the name in its own caption.
        if (c.kind == Kind::Edit || c.kind == Kind::DropDown) {
            ASSERT_NE(form::labelAbove(seriesWindow, c), nullptr) << c.name;
            EXPECT_STRNE(form::labelAbove(seriesWindow, c)->caption, "") << c.name;
        }
        if (c.kind == Kind::Table || c.kind == Kind::Chart) {
            EXPECT_STRNE(c.caption, "") << c.name;
        }
    }
    // labelAbove and fieldNamedBy are inverses: DDFeld leads to LFeld and LFeld leads back. Asked
    // about a control that is not a label, such as EVon, fieldNamedBy returns null.
    EXPECT_STREQ(form::labelAbove(seriesWindow, form::control(seriesWindow, "DDFeld"))->name, "LFeld");
    EXPECT_STREQ(form::fieldNamedBy(seriesWindow, form::control(seriesWindow, "LFeld"))->name, "DDFeld");
    EXPECT_EQ(form::fieldNamedBy(seriesWindow, form::control(seriesWindow, "EVon")), nullptr);
    // A lookup by name reports a miss by throwing, unlike the searches for labels and buttons,
    // which return null.
    EXPECT_THROW(form::control(seriesWindow, "EVerlauf"), std::out_of_range);
    EXPECT_STREQ(form::labelAbove(seriesWindow, form::control(seriesWindow, "ESchritt"))->caption, "Schrittweite");
}

TEST(SeriesWindow, ButtonsHaveDistinctAltLettersEnterPressesBerechnenAndCtrlCInTheTableKopieren) {
    std::vector<char> letters;
    for (const form::Control& c : seriesWindow.controls) {
        if (c.kind == Kind::Button) letters.push_back(form::accelerator(c.caption));
    }
    // Comparing the whole list proves the letters distinct and also pins their order, which
    // follows the controls. accelerator returns lower case, so "&Berechnen" gives 'b'.
    EXPECT_EQ(letters, (std::vector<char>{'b', 'k', 's'}));
    // The key's case does not matter: capital K and small s both find their button, and an
    // unassigned letter gives null.
    EXPECT_STREQ(form::buttonForAccelerator(seriesWindow, U'K')->name, "BKopieren");
    EXPECT_STREQ(form::buttonForAccelerator(seriesWindow, U's')->name, "BSpeichern");
    EXPECT_EQ(form::buttonForAccelerator(seriesWindow, U'a'), nullptr);
    EXPECT_STREQ(form::enterButton(seriesWindow)->caption, "&Berechnen");
    // The answer depends on the control passed in: the table leads to a button, an edit field to
    // null.
    EXPECT_STREQ(form::copyButton(seriesWindow, form::control(seriesWindow, "SGVerlauf"))->caption,
                 "&Kopieren");
    EXPECT_EQ(form::copyButton(seriesWindow, form::control(seriesWindow, "EVon")), nullptr);
    EXPECT_EQ(form::enterButton(mainWindow), nullptr);
}

TEST(SeriesWindow, NamesAreUniqueAndFixedControlsDoNotOverlapWithinTheMinimumWidth) {
    std::set<std::string> names;
    // insert reports false for a name already in the set. Names must be unique because controls
    // are looked up by them.
    for (const form::Control& c : seriesWindow.controls) EXPECT_TRUE(names.insert(c.name).second) << c.name;

    std::vector<const form::Control*> placed;
    for (const form::Control& c : seriesWindow.controls) {
        // These two have no fixed place to check; series::regions computes their rectangles from
        // the client size.
        if (c.kind == Kind::Table || c.kind == Kind::Chart) continue;
        EXPECT_GE(c.left, series::margin) << c.name;
        EXPECT_LE(c.left + c.width, seriesWindow.properties.minimumWidth - series::margin) << c.name;
        for (const form::Control* other : placed) {
            // Two rectangles are apart when one ends at or before the other's start on either
            // axis. A control at left 10 with width 50 ends at 60, so a neighbour at 60 passes,
            // while one at 59 must be clear of it vertically.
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
    // Besides the minimum, opening and large sizes, the last two cases stretch one dimension while
    // the other stays at its minimum, so a mix-up of width and height would show.
    const Case cases[] = {
        {seriesWindow.properties.minimumWidth, seriesWindow.properties.minimumHeight},
        {seriesWindow.properties.clientWidth, seriesWindow.properties.clientHeight},
        {1920, 1200},
        {seriesWindow.properties.minimumWidth, 2000},
        {3000, seriesWindow.properties.minimumHeight},
    };
    for (const Case& c : cases) {
        const series::Regions r = series::regions(c.width, c.height);
        const std::string size = std::to_string(c.width) + " x " + std::to_string(c.height);
        EXPECT_GE(r.table.top, series::stripBottom() + series::margin) << size;
        EXPECT_GE(r.chart.top, r.table.top + r.table.height + series::margin) << size;
        // This is an equality, so any rounding when the height is divided must not leave a gap or
        // overrun at the bottom: at height 1200 the chart ends exactly at 1200 minus the margin.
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
    // For a width of 100 the regions are computed as if the window had its minimum width.
    EXPECT_EQ(small.table.width, seriesWindow.properties.minimumWidth - 2 * series::margin);
}

TEST(SeriesWindow, OpensWherePlacedAndGrowsWhereTheMainWindowHasItsPlaceAndSize) {
    struct Case {
        const form::WindowProperties& window;
        const char* name;
        const char* className;
        bool placed, resizable;
    };
    const Case cases[] = {
        {mainWindow.properties, "Form1", "TForm1", true, false},
        {seriesWindow.properties, "Form2", "TForm2", false, true},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(c.window.name, c.name);
        EXPECT_STREQ(c.window.className, c.className) << c.name;
        EXPECT_EQ(c.window.position.has_value(), c.placed) << c.name;
        EXPECT_EQ(c.window.resizable, c.resizable) << c.name;
    }
    // An empty optional compares unequal to a Point, so a missing position fails here without
    // being dereferenced.
    EXPECT_EQ(mainWindow.properties.position, (form::Point{477, 184}));
}

TEST(SeriesWindow, SharesTheMainWindowsLook) {
    EXPECT_EQ(seriesWindow.properties.background.blue, mainWindow.properties.background.blue);
    // The texts are compared, not the pointers, so the two windows need not share one string.
    EXPECT_STREQ(seriesWindow.properties.fontFamily, mainWindow.properties.fontFamily);
    EXPECT_EQ(seriesWindow.properties.fontPixels, mainWindow.properties.fontPixels);
    EXPECT_LE(seriesWindow.properties.minimumWidth, seriesWindow.properties.clientWidth);
    EXPECT_LE(seriesWindow.properties.minimumHeight, seriesWindow.properties.clientHeight);
}

}  // namespace

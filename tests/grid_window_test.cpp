// The Kreuztabelle's description: its inputs are the main window's, every
// field and drop-down is named by its label, its tab order and Alt letters
// are complete and distinct, its choices are the fields the grid computes
// with, and the grid and its legend take the room below the fixed controls.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/grid_handlers.h"
#include "calc/matchup.h"
#include "calc/series_table.h"
#include "form/grid_window.h"
#include "form/layout.h"

namespace {

using form::gridWindow;
using form::mainWindow;
using form::Kind;
namespace grid = form::grid;

// The same name finds the matching control in both windows, so an input added to calc::inputFields
// has to be described in both before this passes.
TEST(GridWindow, ItsInputsAreTheMainWindowsWithTheirCaptionsAndStartingTexts) {
    for (calc::Field input : calc::inputFields) {
        const std::string name(calc::fieldName(input));
        const form::Control& field = form::control(gridWindow, name);
        const form::Control& main = form::control(mainWindow, name);
        EXPECT_EQ(field.kind, Kind::Edit) << name;
        // An edit's caption is the text it starts with; what it is called stands in the label
        // above it. Both are compared by their characters, not by pointer.
        EXPECT_STREQ(field.caption, main.caption) << name;
        EXPECT_EQ(field.width, main.width) << name;
        EXPECT_STREQ(form::labelAbove(gridWindow, field)->caption, form::labelAbove(mainWindow, main)->caption)
            << name;
    }
    // The tick box carries its own caption, so it is compared directly and without a label.
    EXPECT_STREQ(form::control(gridWindow, "CBElementresistenz").caption,
                 form::control(mainWindow, "CBElementresistenz").caption);
}

// Goes both ways: from the field to the label above it, and from that label back to the field. A
// label placed nearer to a neighbour could pass one direction and fail the other.
TEST(GridWindow, EveryFieldAndDropDownIsNamedByItsLabelForAScreenReader) {
    struct Case {
        const char* field;
        const char* label;
    };
    const Case cases[] = {
        {"DDZeilen", "Zeilen"},      {"EZeilenVon", "Von"},   {"EZeilenBis", "Bis"},
        {"EZeilenSchritt", "Schrittweite"}, {"DDErgebnis", "Ergebnis"}, {"DDSpalten", "Spalten"},
        {"ESpaltenVon", "Von"},      {"ESpaltenBis", "Bis"},  {"ESpaltenSchritt", "Schrittweite"},
    };
    for (const Case& c : cases) {
        const form::Control* label = form::labelAbove(gridWindow, form::control(gridWindow, c.field));
        ASSERT_NE(label, nullptr) << c.field;
        EXPECT_STREQ(label->caption, c.label) << c.field;
        // Compares addresses, because captions cannot tell the fields apart: "Von", "Bis" and
        // "Schrittweite" occur once for the rows and once for the columns.
        EXPECT_EQ(form::fieldNamedBy(gridWindow, *label), &form::control(gridWindow, c.field)) << c.field;
    }
    // The table has no label in the list above; its name comes from its own caption.
    EXPECT_STREQ(form::control(gridWindow, "SGKreuz").caption, "Kreuztabelle");
}

// The inputs come first, then the rows' range, the result, the columns' range, the buttons and at
// last the grid. A new control has to be added to this list at the place where it is reached.
TEST(GridWindow, TabOrderRunsThroughEveryControlButLabelsOnceAsTheyAreRead) {
    const std::vector<std::string> expected = {
        "EATK", "EWaffe", "EElement", "EDex", "EHitrate", "EDEF", "EHP", "EAgi", "EEVA", "CBElementresistenz",
        "DDZeilen", "EZeilenVon", "EZeilenBis", "EZeilenSchritt", "DDErgebnis",
        "DDSpalten", "ESpaltenVon", "ESpaltenBis", "ESpaltenSchritt", "BBerechnen", "BKopieren", "BSpeichern",
        "SGKreuz",
    };
    std::vector<std::string> stops;
    for (const form::Control* stop : form::tabStops(gridWindow)) stops.emplace_back(stop->name);
    EXPECT_EQ(stops, expected);
    for (const form::Control& c : gridWindow.controls) {
        // Holds in both directions: a label with a tab stop fails, and so does any other control
        // without one, which the list of stops would merely leave out.
        EXPECT_EQ(c.tabOrder != form::noTabStop, c.kind != Kind::Label) << c.name;
    }
}

// Collects the letters in the order of the controls, so the list fixes the number of buttons as
// well as their letters, and a repeated letter would show.
TEST(GridWindow, ButtonsHaveDistinctAltLettersEnterPressesBerechnenAndCtrlCInTheGridKopieren) {
    std::vector<char> letters;
    for (const form::Control& c : gridWindow.controls) {
        if (c.kind == Kind::Button) letters.push_back(form::accelerator(c.caption));
    }
    EXPECT_EQ(letters, (std::vector<char>{'b', 'k', 's'}));
    // The captions yield lower-case letters, yet the capital S must find its button: the lookup
    // disregards case.
    EXPECT_STREQ(form::buttonForAccelerator(gridWindow, U'S')->name, "BSpeichern");
    EXPECT_STREQ(form::enterButton(gridWindow)->name, "BBerechnen");
    EXPECT_STREQ(form::copyButton(gridWindow, form::control(gridWindow, "SGKreuz"))->name, "BKopieren");
    // In an edit no button is tied to Ctrl+C, which leaves the key to the field's own copying.
    EXPECT_EQ(form::copyButton(gridWindow, form::control(gridWindow, "EZeilenVon")), nullptr);
    EXPECT_FALSE(gridWindow.pasteKey);
}

// Controls are looked up by name throughout, so a repeated name would make those lookups
// ambiguous.
TEST(GridWindow, NamesAreUniqueAndFixedControlsDoNotOverlapWithinTheMinimumWidth) {
    std::set<std::string> names;
    std::vector<const form::Control*> placed;
    for (const form::Control& c : gridWindow.controls) {
        EXPECT_TRUE(names.insert(c.name).second) << c.name;
        // The table's place depends on the window's size and is worked out by grid::regions, so
        // its described rectangle is not checked. Its name has already been entered above.
        if (c.kind == Kind::Table) continue;
        EXPECT_GE(c.left, grid::margin) << c.name;
        EXPECT_LE(c.left + c.width, gridWindow.properties.minimumWidth - grid::margin) << c.name;
        for (const form::Control* other : placed) {
            // Two rectangles are apart when one ends at or before the other's start in either
            // direction. Touching edges count as apart: a control from 10 with width 20 may have a
            // neighbour starting at 30.
            const bool apart = c.left >= other->left + other->width || other->left >= c.left + c.width ||
                               c.top >= other->top + other->height || other->top >= c.top + c.height;
            EXPECT_TRUE(apart) << c.name << " and " << other->name;
        }
        // Added after the comparison, so a control never meets itself and each pair is compared
        // once.
        placed.push_back(&c);
    }
}

// Together these equations fix the layout: the table gets the height left after the strip, the
// legend and three margins. Additional window height goes to the table alone, since the legend's
// height is constant.
TEST(GridWindow, TheGridAndItsLegendTakeTheRoomBelowTheFixedControls) {
    const auto& p = gridWindow.properties;
    // The smallest and the starting size, a large one, and one that is narrow but tall, so width
    // and height are also varied apart from each other.
    const std::pair<int, int> sizes[] = {
        {p.minimumWidth, p.minimumHeight}, {p.clientWidth, p.clientHeight}, {1920, 1200}, {p.minimumWidth, 2000},
    };
    for (auto [width, height] : sizes) {
        const grid::Regions r = grid::regions(width, height);
        const std::string size = std::to_string(width) + " x " + std::to_string(height);
        EXPECT_EQ(r.table.top, grid::stripBottom() + grid::margin) << size;
        EXPECT_EQ(r.legend.top, r.table.top + r.table.height + grid::margin) << size;
        EXPECT_EQ(r.legend.top + r.legend.height, height - grid::margin) << size;
        EXPECT_EQ(r.legend.height, grid::legendHeight) << size;
        EXPECT_GE(r.table.height, grid::tableMinimumHeight) << size;
        for (const form::Rect& region : {r.table, r.legend}) {
            EXPECT_EQ(region.left, grid::margin) << size;
            EXPECT_EQ(region.width, width - 2 * grid::margin) << size;
        }
    }
    // Below the minimum size the table keeps its least height instead of shrinking to nothing or
    // below zero. The legend's place is not checked for such a size.
    EXPECT_EQ(grid::regions(100, 100).table.height, grid::tableMinimumHeight);
    EXPECT_STREQ(p.name, "Form4");
    EXPECT_STREQ(p.className, "TForm4");
    EXPECT_STREQ(p.title, "Kreuztabelle");
    EXPECT_TRUE(p.resizable);
    EXPECT_FALSE(p.position);
}

// A drop-down reports just an index, so its list must have the same order as the fields the
// calculation uses. A reordering on one side alone would compute a different field from the one
// displayed.
TEST(GridWindow, TheDropDownsOfferTheFieldsTheGridComputesWithStartingAtAtkDefAndSchlaege) {
    ASSERT_EQ(grid::resultChoices.size(), calc::seriesColumns.size());
    for (std::size_t i = 0; i < grid::resultChoices.size(); ++i) {
        EXPECT_EQ(grid::resultChoices[i].field, calc::fieldName(calc::seriesColumns[i])) << i;
        EXPECT_EQ(grid::resultChoices[i].caption, calc::fieldCaption(calc::seriesColumns[i])) << i;
        EXPECT_EQ(calc::chosenField("DDErgebnis", i), calc::seriesColumns[i]) << i;
    }
    for (std::size_t i = 0; i < grid::fieldChoices.size(); ++i) {
        EXPECT_EQ(calc::chosenField("DDZeilen", i), calc::inputFields[i]) << i;
        EXPECT_EQ(calc::chosenField("DDSpalten", i), calc::inputFields[i]) << i;
    }
    // Nothing chosen (a toolkit's -1 or an empty list) is the starting choice.
    struct Case {
        const char* dropDown;
        calc::Field starting;
    };
    for (const Case& c : {Case{"DDZeilen", calc::Field::EATK}, Case{"DDSpalten", calc::Field::EDEF},
                          Case{"DDErgebnis", calc::Field::ESchlaege}}) {
        // Converted to std::size_t, -1 becomes the largest value of the type, which lies beyond
        // the end of any list here.
        EXPECT_EQ(calc::chosenField(c.dropDown, static_cast<std::size_t>(-1)), c.starting) << c.dropDown;
        // The description's own starting index must lead to the same field as no choice at all;
        // otherwise the window would display one field and compute with another. The name is
        // turned into a string so that characters are compared, not pointers.
        const auto& described = *std::find_if(grid::dropDowns.begin(), grid::dropDowns.end(),
                                              [&](const auto& d) { return std::string(d.control) == c.dropDown; });
        EXPECT_EQ(calc::chosenField(c.dropDown, described.starting), c.starting) << c.dropDown;
        EXPECT_EQ(form::control(gridWindow, c.dropDown).kind, Kind::DropDown) << c.dropDown;
    }
    // An unknown drop-down is an error even with a usable index and does not fall back to a
    // starting choice.
    EXPECT_THROW(calc::chosenField("DDFeld", 0), std::invalid_argument);
}

}  // namespace

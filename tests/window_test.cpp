// The lookups in a window's description work for any window: a small one of
// its own with two columns, a drop-down, a table and the keys that press its
// buttons.
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "form/window.h"

namespace {

using enum form::Kind;
using form::noTabStop;

// Column 8: two labels above the name field, the nearer names it; column
// 100: a labelled drop-down, a check box and two buttons; the table below.
constexpr std::array<form::Control, 11> controls = {{
    {"LTitel", Label, 8, 0, 30, 13, "Titel"},
    {"LName", Label, 8, 16, 30, 13, "Name"},
    {"EName", Edit, 8, 32, 80, 21, "Anna", false, 1},
    {"LArt", Label, 100, 16, 30, 13, "Art"},
    {"DDArt", DropDown, 100, 32, 80, 21, "", false, 2},
    {"CBMehr", CheckBox, 100, 64, 80, 17, "&Mehr", false, 3},
    {"BOk", Button, 8, 96, 75, 25, "&OK", false, 0},
    {"BKopie", Button, 100, 96, 75, 25, "&Kopieren", false, 5},
    {"BLeer", Button, 200, 96, 75, 25, "Leer"},
    {"TListe", Table, 0, 0, 0, 0, "Liste", false, 4},
    {"LFrei", Label, 200, 0, 30, 13, "Frei"},
}};

// The last two entries give Enter to BOk and Ctrl+C in TListe to BKopie.
constexpr form::Window small = {
    {"FormT", "TFormT", "Probe", std::nullopt, 300, 200, true, 300, 200, {0, 0, 0}, "MS Sans Serif", 11, 96},
    controls, {}, {}, "BOk", form::CopyKey{"TListe", "BKopie"},
};

// The same controls where nothing answers Enter or Ctrl+C.
constexpr form::Window plain = {small.properties, controls, {}, {}, nullptr, std::nullopt};

static_assert(form::control(small, "DDArt").kind == DropDown);  // usable in constant expressions
// Tab orders 0 to 5 belong to BOk, EName, DDArt, CBMehr, TListe and BKopie; BLeer is given none,
// so it is not counted.
static_assert(form::tabStops(small).size() == 6);
// LTitel at top 0 and LName at top 16 both stand above EName at top 32 in column 8; the nearer one
// has to win.
static_assert(form::labelAbove(small, form::control(small, "EName"))->top == 16);

// EXPECT_STREQ takes two null pointers as equal and null as different from any text, so the case
// tables below can write nullptr for "no control".
const char* nameOf(const form::Control* c) { return c ? c->name : nullptr; }

// Checks the lookup in both directions: from a control up to its label, then from a label down to
// the control it names.
TEST(WindowDescription, AFieldOrDropDownIsNamedByTheNearestLabelAboveInItsColumn) {
    struct Case { const char* control; const char* label; };
    // CBMehr stands below LArt and BOk below LName, each in the same column, yet they get no
    // label: the kind of control counts as well as the place.
    const Case cases[] = {
        {"EName", "LName"}, {"DDArt", "LArt"},
        {"CBMehr", nullptr}, {"BOk", nullptr}, {"TListe", nullptr}, {"LName", nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(nameOf(form::labelAbove(small, form::control(small, c.control))), c.label) << c.control;
    }
    struct Named { const char* label; const char* field; };
    // LTitel names nothing because LName comes between it and EName; LFrei has only the button
    // BLeer below it in column 200.
    const Named named[] = {{"LName", "EName"}, {"LArt", "DDArt"}, {"LTitel", nullptr}, {"LFrei", nullptr}};
    for (const Named& c : named) {
        EXPECT_STREQ(nameOf(form::fieldNamedBy(small, form::control(small, c.label))), c.field) << c.label;
    }
}

TEST(WindowDescription, TabStopsFollowTheirNumbersNotTheTable) {
    std::vector<std::string> stops;
    for (const form::Control* stop : form::tabStops(small)) stops.emplace_back(stop->name);
    // BOk comes first by its number 0 although six controls precede it in the table, and BKopie
    // with 5 follows TListe with 4 although it is listed earlier.
    EXPECT_EQ(stops, (std::vector<std::string>{"BOk", "EName", "DDArt", "CBMehr", "TListe", "BKopie"}));
    EXPECT_STREQ(form::tabStops(small).front()->name, "BOk");
    // With six stops, index 6 is one past the last; reading it is allowed and gives null.
    EXPECT_EQ(form::tabStops(small)[6], nullptr);
}

// Two tab stops must carry exactly the numbers 0 and 1. In both tables number 1 is missing: one
// has 0 and 0, the other 0 and 2.
TEST(WindowDescription, ATabOrderWithAGapOrTakenTwiceFailsLoudly) {
    const form::Control first = {"A", Edit, 0, 0, 1, 1, "", false, 0};
    const std::array<form::Control, 2> twice = {{first, {"B", Edit, 0, 9, 1, 1, "", false, 0}}};
    const std::array<form::Control, 2> gap = {{first, {"B", Edit, 0, 9, 1, 1, "", false, 2}}};
    for (const auto* table : {&twice, &gap}) {
        // Built at run time on purpose: in a constant expression the throw would stop the
        // compilation instead of reaching EXPECT_THROW.
        const form::Window window = {small.properties, *table, {}, {}, nullptr, std::nullopt};
        EXPECT_THROW(form::tabStops(window), std::out_of_range) << (table == &gap ? "gap" : "twice");
    }
}

TEST(WindowDescription, AltEnterAndCtrlCPressTheWindowsOwnButtons) {
    struct Case { char32_t letter; const char* button; };
    // The small o finds "&OK" and the capital K finds "&Kopieren", so case does not matter. The l
    // finds nothing because "Leer" has no ampersand, and 0 stands for no letter at all.
    const Case cases[] = {
        {U'o', "BOk"}, {U'K', "BKopie"}, {U'm', nullptr},  // the check box's letter presses no button
        {U'l', nullptr}, {0, nullptr},
    };
    for (const Case& c : cases) {
        // The cast makes a failure print the letter's code as a number, since C++20 streams do not
        // take a char32_t.
        EXPECT_STREQ(nameOf(form::buttonForAccelerator(small, c.letter)), c.button) << static_cast<unsigned>(c.letter);
    }
    EXPECT_STREQ(nameOf(form::enterButton(small)), "BOk");
    EXPECT_EQ(form::enterButton(plain), nullptr);
    struct Copy { const char* focused; const char* button; };
    // The copy key belongs to the focused table alone: even with the focus on BKopie itself,
    // Ctrl+C finds no button.
    const Copy copies[] = {{"TListe", "BKopie"}, {"EName", nullptr}, {"BKopie", nullptr}};
    for (const Copy& c : copies) {
        EXPECT_STREQ(nameOf(form::copyButton(small, form::control(small, c.focused))), c.button) << c.focused;
        EXPECT_EQ(form::copyButton(plain, form::control(plain, c.focused)), nullptr) << c.focused;
    }
}

TEST(WindowDescription, AnUnknownNameFailsLoudly) {
    // Names are compared with their case: "Ename" differs from EName in one letter and is unknown.
    // The lookup returns a reference, so it has no null to give and throws instead.
    EXPECT_THROW(form::control(small, "Ename"), std::out_of_range);
    EXPECT_THROW(form::control(small, ""), std::out_of_range);
}

TEST(WindowDescription, AControlPlacedFromAnotherWindowKeepsAllButItsPlaceAndTabOrder) {
    // The arguments after the name are left, top and tab order; being constexpr, the call also
    // proves that placedAt works at compile time.
    constexpr form::Control moved = form::placedAt(small, "EName", 40, 50, 7);
    EXPECT_STREQ(moved.name, "EName");
    EXPECT_EQ(moved.kind, Edit);
    EXPECT_STREQ(moved.caption, "Anna");
    // Left, top and tab order are the new 40, 50 and 7, while width 80 and height 21 come from
    // EName in the small window.
    EXPECT_EQ((std::array{moved.left, moved.top, moved.width, moved.height, moved.tabOrder}),
              (std::array{40, 50, 80, 21, 7}));
    // BOk has tab order 0 in its own window. Placed without a number it becomes no tab stop rather
    // than bringing the 0 along, where it could clash with the new window's own first stop.
    EXPECT_EQ(form::placedAt(small, "BOk", 0, 0).tabOrder, noTabStop);
}

}  // namespace

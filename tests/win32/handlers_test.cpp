// The button handlers end to end: typed inputs, a key or click on a button,
// the results in their fields, the notices and the error box, the focus.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "calc/damage.h"
#include "calc/hit_probability.h"
#include "window_fixture.h"

namespace {

using Texts = std::map<std::string, std::string>;
using Strings = std::vector<std::string>;

// One run of a button. Inputs are typed over whatever the fields hold, so a field left out keeps
// its text; "starting values" types nothing at all.
struct PressCase {
    const char* name;
    Texts inputs;
    bool ticked;
    // The percentage is the draw less 20, applied to ESchaden and not to ESchadenEle: draw 0 turns
    // 400 into 320, and draw 39 turns 3998 into 4757.62, shown as 4758.
    std::int32_t draw;
    WORD accelerator;
    // Names the fields to read as well as their texts; a field missing here is not checked.
    Texts results;
    Strings notices;
    // An empty list also turns on the check that the focused field has its text selected.
    Strings errors;
    const char* focusAfter;  // EEVA has the focus before each run
};

// Under a comma separator. The draw is 0 to 39 for a variance of -20 % to +19 %;
// hits are shown rounded up.
const PressCase runs[] = {
    {"typical damage run", {{"EATK", "120"}, {"EWaffe", "30"}, {"EDEF", "100"}, {"EHP", "500"}}, false, 20, 'S',
     {{"ESchaden", "400"}, {"EKritisch", "800"}, {"ESchadenEle", "400"}, {"ESchadenStreuung", "400"},
      {"EHSchaden", "480"}, {"ENSchaden", "320"}, {"ESchlaege", "2"}},
     {}, {}, "EATK"},
    {"element resistance ticked, lowest variance", {{"EATK", "120"}, {"EWaffe", "30"}, {"EDEF", "100"}, {"EHP", "500"}},
     true, 0, 'S', {{"ESchaden", "400"}, {"ESchadenEle", "200"}, {"ESchadenStreuung", "320"}}, {}, {}, "EATK"},
    {"limits written back", {{"EATK", "1000"}, {"EWaffe", "0,5"}, {"EHP", "1000000"}, {"EElement", "-150"}}, false, 39,
     'S', {{"EATK", "999"}, {"EHP", "999999"}, {"EElement", "-100"}, {"ESchaden", "3998"}, {"ESchadenEle", "-3998"},
           {"ESchadenStreuung", "4758"}},
     {}, {}, "EATK"},
    {"no damage", {{"EATK", "10"}, {"EDEF", "999"}, {"EHP", "500"}}, false, 20, 'S',
     {{"ESchaden", "0"}, {"EKritisch", "0"}, {"ESchadenStreuung", "0"}, {"ESchlaege", "Unbesiegbar!"}},
     {calc::noDamageNotice}, {}, "EATK"},
    {"typical hit run", {{"EAgi", "50"}, {"EDex", "50"}}, false, 20, 'A', {{"ETrefferwahrscheinlichkeit", "82,65"}}, {}, {},
     "EDex"},
    {"agility too high", {{"EAgi", "999"}, {"EDex", "1"}}, false, 20, 'A',
     {{"ETrefferwahrscheinlichkeit", "Unbesiegbar!"}}, {calc::agilityNotice}, {}, "EDex"},
    {"starting values", {}, false, 20, 'A', {{"ETrefferwahrscheinlichkeit", ""}}, {}, {"Ungültige Gleitkommaoperation."},
     "EEVA"},
    {"starting values on the damage", {}, false, 20, 'S', {{"ESchaden", "0"}, {"EHSchaden", "0"}, {"ESchlaege", ""}}, {},
     {}, "EATK"},
    {"zero damage against hit points", {{"EHP", "5"}}, false, 20, 'S', {{"ESchaden", "0"}, {"ESchlaege", "Unbesiegbar!"}},
     {calc::noDamageNotice}, {}, "EATK"},
    {"unreadable field", {{"EATK", "1000"}, {"EWaffe", "zwölf"}}, false, 20, 'S', {{"EATK", "1000"}, {"ESchaden", ""}}, {},
     {"'zwölf' ist kein gültiger Gleitkommawert."}, "EEVA"},
    {"empty field", {{"EHP", ""}}, false, 20, 'S', {{"ESchaden", ""}}, {}, {"'' ist kein gültiger Gleitkommawert."}, "EEVA"},
    {"division by zero, limit kept", {{"EAgi", "5"}, {"EHitrate", "150"}}, false, 20, 'A',
     {{"EHitrate", "100"}, {"ETrefferwahrscheinlichkeit", ""}}, {}, {"Gleitkommadivision durch Null."}, "EEVA"},
};

// Reads back just the fields a run names, so that one comparison of maps shows every differing
// field together.
Texts textsOf(const test::Form& form, const Texts& expected) {
    Texts actual;
    for (const auto& [field, text] : expected) actual[field] = form.text(field.c_str());
    return actual;
}

class HandlersTest : public test::SharedFormTest, public testing::WithParamInterface<PressCase> {};

TEST_P(HandlersTest, runEndsWithItsResultsBoxesAndFocus) {
    const PressCase& run = GetParam();
    // Has to come before the key press, which runs the calculation that uses the draw.
    form.setDraw(run.draw);
    // A named local, so it lasts until the results are read: "0,5" is typed and "82,65" expected
    // under the comma.
    test::DecimalSeparatorSetting comma(form.handle(), L",");
    // The map hands the fields over sorted by name, not as the run lists them: EATK, EDEF, EHP,
    // EWaffe.
    for (const auto& [field, text] : run.inputs) test::type(form, field.c_str(), text);
    // Sent for unticked runs too, so the box never depends on its earlier state.
    SendMessageW(form.control("CBElementresistenz"), BM_SETCHECK, run.ticked ? BST_CHECKED : BST_UNCHECKED, 0);
    // Successful runs end in EATK or EDex, so a focus still in EEVA shows that the calculation
    // stopped before moving it.
    SetFocus(form.control("EEVA"));
    test::pressKey(form, run.accelerator, {VK_MENU});

    EXPECT_EQ(textsOf(form, run.results), run.results);
    EXPECT_EQ(form.record.notices, run.notices);
    EXPECT_EQ(form.record.errors, run.errors);
    EXPECT_EQ(form.focusName(), run.focusAfter);
    if (run.errors.empty()) {
        // The selection must span the whole text as it stands after the run: with "120" in EATK
        // that is 0 to 3.
        const HWND focused = form.control(run.focusAfter);
        EXPECT_EQ(test::selectionOf(focused), (test::Selection{0, static_cast<DWORD>(GetWindowTextLengthW(focused))}))
            << "the field the calculation moves to has its text selected";
    }
    EXPECT_TRUE(IsWindowVisible(form.handle()));
}

// Test names may hold only letters, digits and underscores, so every other character becomes an
// underscore; run names must still differ after that.
INSTANTIATE_TEST_SUITE_P(Runs, HandlersTest, testing::ValuesIn(runs), [](const auto& info) {
    std::string name;
    // The cast keeps isalnum defined for characters that are negative as plain char.
    for (const char c : std::string(info.param.name)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

// Any exception that leaves a handler is reported, and what was written
// before the failing step stays; the window goes on.
TEST(HandlerFailureTest, anyExceptionIsReportedAndTheWindowGoesOn) {
    // Builds its own window because the random source that throws is handed over at construction.
    test::Form form(std::make_unique<test::ThrowingRandom<std::runtime_error>>("anders"));
    ASSERT_TRUE(form.showActive());
    // A stale result, to show that the handler empties the result fields before the step that
    // fails.
    form.setText("ESchaden", "alt");
    // Above the limit of 999, so the value written back shows how far the handler got before the
    // throw.
    test::type(form, "EATK", "5000");
    SendMessageW(form.control("Button1"), BM_CLICK, 0, 0);
    form.pump();
    EXPECT_EQ(form.record.errors, Strings{"anders."});
    EXPECT_EQ(form.text("EATK"), "999");
    EXPECT_EQ(form.text("ESchaden"), "");
    // A second click must reach the handler and fail again, taking the recorded errors from one to
    // two.
    SendMessageW(form.control("Button1"), BM_CLICK, 0, 0);
    form.pump();
    EXPECT_EQ(form.record.errors.size(), 2u);
}

}  // namespace

/*
 * Runs calc::runDamageCalculation against a fake window and checks the field texts, notices,
 * failure message and focus it leaves behind. Most cases are rows of one table, which a single
 * parameterised test types into the window, runs with a fixed draw and compares field by field.
 * Two further tests look at the random draw itself: how often and with what range it is requested,
 * and which spread of results a real random source produces. Each test builds its own window, so
 * rows share nothing but the constant tables.
 */
#include "calc/damage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "calc_case.h"
#include "rtl/random.h"

namespace {

using namespace test;

// Typed before a row's own texts, so a row names only the inputs it changes. EElement starts at
// 100 rather than 0, which makes ESchadenEle equal ESchaden unless a row or the tick says
// otherwise.
const FieldTexts startTexts = {
    {Field::EATK, "0"}, {Field::EWaffe, "0"}, {Field::EElement, "100"},
    {Field::EDEF, "0"}, {Field::EHP, "0"},
};
// Inputs are checked after the run too, because values beyond a limit are written back: a row that
// types "1000" into EATK has to name "999" in its expected texts.
const std::vector<Field> inputFields = {Field::EATK, Field::EWaffe, Field::EElement, Field::EDEF, Field::EHP};
// Kept apart from the inputs because the fallback differs: a result the row doesn't name must be
// empty, while an input must still hold what was typed.
const std::vector<Field> resultFields = {
    Field::ESchlaege, Field::ESchaden, Field::EKritisch, Field::ESchadenEle,
    Field::ESchadenStreuung, Field::EHSchaden, Field::ENSchaden,
};

// Taken from the calculation's own constant, so rewording the notice doesn't break the rows. The
// failure messages, by contrast, are spelled out in the table.
constexpr const char* noDamage = calc::noDamageNotice;
constexpr int noVariance = 20;  // the draw that gives a variance of 0 %

// One row of the table: what goes into the window, the draw, and everything expected afterwards.
struct DamageCase {
    const char* name;
    FieldTexts typed;  // on top of the starting texts
    // When set, the element percentage is halved for the calculation only. Typing 250 leaves the
    // limit 200 in the field, but ESchadenEle is worked out with 100 %.
    bool ticked;
    // Acts as a variance of (draw - 20) %: with a damage of 400, draw 0 gives 320 and draw 39
    // gives 476.
    int draw;
    FieldTexts shown;  // inputs not named keep what was typed; results not named are empty
    // Null means that no notice may appear; otherwise exactly this one must.
    const char* notice;
    // Null means the run must finish without a failure. This is independent of the texts: the last
    // row fails and still expects a rewritten EATK.
    const char* failure;
    // Last and defaulted, so that rows using the comma can leave it out.
    rtl::Separator separator = U',';
};

// The expected damage follows 4 × (EATK + EWaffe) - 2 × EDEF, not below 0: TypicalRun gives 4 ×
// 150 - 200 = 400. EKritisch is twice that, EHSchaden 120 % and ENSchaden 80 %, rounded to whole
// numbers, with halves away from zero (62.5 becomes 63, -62.5 becomes -63). ESchlaege rounds hits
// up, so 500 hit points against 400 need 2, and stays empty for zero or negative hit points. Rows
// with an unreadable input keep "1000" in EATK, which pins that all inputs are read before a limit
// is written back; in DamageBeyondDoubleRange the overflow comes after that step.
const DamageCase damageCases[] = {
    {"StartingValues", {}, false, noVariance,
     {{Field::ESchaden, "0"}, {Field::EKritisch, "0"}, {Field::ESchadenEle, "0"},
      {Field::ESchadenStreuung, "0"}, {Field::EHSchaden, "0"}, {Field::ENSchaden, "0"}},
     nullptr, nullptr},
    {"TypicalRun", {{Field::EATK, "120"}, {Field::EWaffe, "30"}, {Field::EDEF, "100"}, {Field::EHP, "500"}}, false, noVariance,
     {{Field::ESchaden, "400"}, {Field::EKritisch, "800"}, {Field::ESchadenEle, "400"},
      {Field::ESchadenStreuung, "400"}, {Field::EHSchaden, "480"}, {Field::ENSchaden, "320"}, {Field::ESchlaege, "2"}},
     nullptr, nullptr},
    {"LowestVariance", {{Field::EATK, "120"}, {Field::EWaffe, "30"}, {Field::EDEF, "100"}}, false, 0,
     {{Field::ESchaden, "400"}, {Field::EKritisch, "800"}, {Field::ESchadenEle, "400"},
      {Field::ESchadenStreuung, "320"}, {Field::EHSchaden, "480"}, {Field::ENSchaden, "320"}},
     nullptr, nullptr},
    {"HighestVarianceIsNineteenPercent", {{Field::EATK, "120"}, {Field::EWaffe, "30"}, {Field::EDEF, "100"}}, false, 39,
     {{Field::ESchaden, "400"}, {Field::EKritisch, "800"}, {Field::ESchadenEle, "400"},
      {Field::ESchadenStreuung, "476"}, {Field::EHSchaden, "480"}, {Field::ENSchaden, "320"}},
     nullptr, nullptr},
    {"DefenceOutweighsAttack", {{Field::EATK, "10"}, {Field::EDEF, "100"}, {Field::EHP, "500"}}, false, 0,
     {{Field::ESchaden, "0"}, {Field::EKritisch, "0"}, {Field::ESchadenEle, "0"}, {Field::ESchadenStreuung, "0"},
      {Field::EHSchaden, "0"}, {Field::ENSchaden, "0"}, {Field::ESchlaege, "Unbesiegbar!"}},
     noDamage, nullptr},
    {"ZeroDamageWithHitPointsIsNoDamage", {{Field::EATK, "50"}, {Field::EDEF, "100"}, {Field::EHP, "500"}}, false, 0,
     {{Field::ESchaden, "0"}, {Field::EKritisch, "0"}, {Field::ESchadenEle, "0"}, {Field::ESchadenStreuung, "0"},
      {Field::EHSchaden, "0"}, {Field::ENSchaden, "0"}, {Field::ESchlaege, "Unbesiegbar!"}},
     noDamage, nullptr},
    {"AttackAboveLimit", {{Field::EATK, "1000"}}, false, noVariance,
     {{Field::EATK, "999"}, {Field::ESchaden, "3996"}, {Field::EKritisch, "7992"}, {Field::ESchadenEle, "3996"},
      {Field::ESchadenStreuung, "3996"}, {Field::EHSchaden, "4795"}, {Field::ENSchaden, "3197"}},
     nullptr, nullptr},
    {"LimitItselfIsLeftAsTyped", {{Field::EATK, "999,0"}, {Field::EWaffe, "100"}, {Field::EDEF, "999"}, {Field::EHP, "999999"}}, false, noVariance,
     {{Field::ESchaden, "2398"}, {Field::EKritisch, "4796"}, {Field::ESchadenEle, "2398"},
      {Field::ESchadenStreuung, "2398"}, {Field::EHSchaden, "2878"}, {Field::ENSchaden, "1918"}, {Field::ESchlaege, "418"}},
     nullptr, nullptr},
    {"EveryLimitWrittenBack", {{Field::EATK, "1000"}, {Field::EWaffe, "250"}, {Field::EDEF, "1000"}, {Field::EHP, "1000000"}, {Field::EElement, "250"}}, false, noVariance,
     {{Field::EATK, "999"}, {Field::EWaffe, "100"}, {Field::EDEF, "999"}, {Field::EHP, "999999"}, {Field::EElement, "200"},
      {Field::ESchaden, "2398"}, {Field::EKritisch, "4796"}, {Field::ESchadenEle, "4796"},
      {Field::ESchadenStreuung, "2398"}, {Field::EHSchaden, "2878"}, {Field::ENSchaden, "1918"}, {Field::ESchlaege, "418"}},
     nullptr, nullptr},
    {"ElementAboveLimitThenHalved", {{Field::EATK, "120"}, {Field::EWaffe, "30"}, {Field::EDEF, "100"}, {Field::EElement, "250"}}, true, noVariance,
     {{Field::EElement, "200"}, {Field::ESchaden, "400"}, {Field::EKritisch, "800"}, {Field::ESchadenEle, "400"},
      {Field::ESchadenStreuung, "400"}, {Field::EHSchaden, "480"}, {Field::ENSchaden, "320"}},
     nullptr, nullptr},
    {"ElementBelowLimitThenHalved", {{Field::EATK, "120"}, {Field::EWaffe, "30"}, {Field::EDEF, "100"}, {Field::EElement, "-150"}}, true, noVariance,
     {{Field::EElement, "-100"}, {Field::ESchaden, "400"}, {Field::EKritisch, "800"}, {Field::ESchadenEle, "-200"},
      {Field::ESchadenStreuung, "400"}, {Field::EHSchaden, "480"}, {Field::ENSchaden, "320"}},
     nullptr, nullptr},
    {"HalfwayElementDamageRoundsAway", {{Field::EATK, "31,25"}, {Field::EElement, "50"}}, false, noVariance,
     {{Field::ESchaden, "125"}, {Field::EKritisch, "250"}, {Field::ESchadenEle, "63"},
      {Field::ESchadenStreuung, "125"}, {Field::EHSchaden, "150"}, {Field::ENSchaden, "100"}},
     nullptr, nullptr},
    {"NegativeHalfwayElementDamageRoundsAway", {{Field::EATK, "31,25"}, {Field::EElement, "-50"}}, false, noVariance,
     {{Field::ESchaden, "125"}, {Field::EKritisch, "250"}, {Field::ESchadenEle, "-63"},
      {Field::ESchadenStreuung, "125"}, {Field::EHSchaden, "150"}, {Field::ENSchaden, "100"}},
     nullptr, nullptr},
    {"PartialHitCountsAsAHit", {{Field::EATK, "75"}, {Field::EHP, "500"}}, false, noVariance,
     {{Field::ESchaden, "300"}, {Field::EKritisch, "600"}, {Field::ESchadenEle, "300"},
      {Field::ESchadenStreuung, "300"}, {Field::EHSchaden, "360"}, {Field::ENSchaden, "240"}, {Field::ESchlaege, "2"}},
     nullptr, nullptr},
    {"OneHitIsEnough", {{Field::EATK, "100"}, {Field::EHP, "100"}}, false, noVariance,
     {{Field::ESchaden, "400"}, {Field::EKritisch, "800"}, {Field::ESchadenEle, "400"},
      {Field::ESchadenStreuung, "400"}, {Field::EHSchaden, "480"}, {Field::ENSchaden, "320"}, {Field::ESchlaege, "1"}},
     nullptr, nullptr},
    {"ExactHitsAreNotRoundedUp", {{Field::EATK, "100"}, {Field::EHP, "800"}}, false, noVariance,
     {{Field::ESchaden, "400"}, {Field::EKritisch, "800"}, {Field::ESchadenEle, "400"},
      {Field::ESchadenStreuung, "400"}, {Field::EHSchaden, "480"}, {Field::ENSchaden, "320"}, {Field::ESchlaege, "2"}},
     nullptr, nullptr},
    {"HitsBeyondShownDigitsDoNotCount", {{Field::EATK, "0,25"}, {Field::EHP, "3,0000000001"}}, false, noVariance,
     {{Field::ESchaden, "1"}, {Field::EKritisch, "2"}, {Field::ESchadenEle, "1"},
      {Field::ESchadenStreuung, "1"}, {Field::EHSchaden, "1"}, {Field::ENSchaden, "1"}, {Field::ESchlaege, "3"}},
     nullptr, nullptr},
    {"HitsWithinShownDigitsCount", {{Field::EATK, "0,25"}, {Field::EHP, "3,000000001"}}, false, noVariance,
     {{Field::ESchaden, "1"}, {Field::EKritisch, "2"}, {Field::ESchadenEle, "1"},
      {Field::ESchadenStreuung, "1"}, {Field::EHSchaden, "1"}, {Field::ENSchaden, "1"}, {Field::ESchlaege, "4"}},
     nullptr, nullptr},
    {"NegativeHitPointsLeaveHitsEmpty", {{Field::EATK, "100"}, {Field::EHP, "-5"}}, false, noVariance,
     {{Field::ESchaden, "400"}, {Field::EKritisch, "800"}, {Field::ESchadenEle, "400"},
      {Field::ESchadenStreuung, "400"}, {Field::EHSchaden, "480"}, {Field::ENSchaden, "320"}},
     nullptr, nullptr},
    {"FullStopSeparator", {{Field::EATK, "12.5"}}, false, noVariance,
     {{Field::ESchaden, "50"}, {Field::EKritisch, "100"}, {Field::ESchadenEle, "50"},
      {Field::ESchadenStreuung, "50"}, {Field::EHSchaden, "60"}, {Field::ENSchaden, "40"}},
     nullptr, nullptr, U'.'},
    {"FullStopUnderCommaIsNotANumber", {{Field::EATK, "12.5"}}, false, noVariance, {},
     nullptr, "'12.5' ist kein gültiger Gleitkommawert"},
    {"UnreadableWaffe", {{Field::EATK, "1000"}, {Field::EWaffe, "x"}}, false, noVariance, {},
     nullptr, "'x' ist kein gültiger Gleitkommawert"},
    {"UnreadableDefence", {{Field::EATK, "1000"}, {Field::EDEF, "1.000"}}, false, noVariance, {},
     nullptr, "'1.000' ist kein gültiger Gleitkommawert"},
    {"EmptyHitPointsRewriteNothing", {{Field::EATK, "1000"}, {Field::EWaffe, "250"}, {Field::EHP, ""}}, false, noVariance, {},
     nullptr, "'' ist kein gültiger Gleitkommawert"},
    {"UnreadableElement", {{Field::EATK, "1000"}, {Field::EElement, "100 %"}}, false, noVariance, {},
     nullptr, "'100 %' ist kein gültiger Gleitkommawert"},
    {"InputBeyondDoubleRange", {{Field::EATK, "1E400"}}, false, noVariance, {},
     nullptr, "Gleitkommaüberlauf"},
    {"DamageBeyondDoubleRange", {{Field::EATK, "1000"}, {Field::EDEF, "-1E308"}}, false, noVariance,
     {{Field::EATK, "999"}},
     nullptr, "Gleitkommaüberlauf"},
};

class Damage : public testing::TestWithParam<DamageCase> {};

// Checks the whole visible outcome of a row, so an unexpected side effect in another field fails
// it as well.
TEST_P(Damage, ShowsFiguresNoticeAndFailure) {
    const DamageCase& c = GetParam();
    FakeWindow window;
    window.separator = c.separator;
    window.ticked = c.ticked;
    // Stale text in every result shows that a run replaces or clears them all. Without it, a
    // result left untouched would pass for one that was emptied, notably in the failing rows.
    for (Field field : resultFields) window.setText(field, "old");
    // The order matters: the row's texts must come second to replace the starting ones.
    typeInto(window, startTexts);
    typeInto(window, c.typed);
    FixedRandom random({c.draw});

    // Catches the failure instead of letting it end the test, so the texts left in the window can
    // still be compared.
    const RunOutcome outcome = runCatching([&] { calc::runDamageCalculation(window, random); });

    FieldTexts typed = startTexts;
    // A field may now occur twice: TypicalRun holds EATK as "0" and later as "120". Reversing puts
    // "120" first.
    typed.insert(typed.end(), c.typed.begin(), c.typed.end());
    std::reverse(typed.begin(), typed.end());  // the last text typed into a field wins
    expectTexts(window, inputFields, c.shown, typed);
    expectTexts(window, resultFields, c.shown, {});
    EXPECT_EQ(outcome.failure, c.failure ? std::optional<std::string>(c.failure) : std::nullopt);
    EXPECT_EQ(window.notices, c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{});
    // Focus returns to EATK after each run that finishes, including those that end with the
    // no-damage notice; a failing run must not move it.
    EXPECT_EQ(window.focused, c.failure ? std::nullopt : std::optional<Field>(Field::EATK));
}

// The row's name becomes the last part of the test's name, as in
// Cases/Damage.ShowsFiguresNoticeAndFailure/TypicalRun. GoogleTest needs these names to be unique
// and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, Damage, testing::ValuesIn(damageCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Pins the use of the random source: one request per run, for a range of 40, made only once the
// inputs have been read.
TEST(DamageDraw, OneDrawOfFortyValuesPerRunButNoneWhenReadingFails) {
    FakeWindow window;
    typeInto(window, startTexts);
    FixedRandom random({});
    calc::runDamageCalculation(window, random);
    EXPECT_EQ(random.count, 1);
    EXPECT_EQ(random.lastRange, 40);

    // An empty text is not a number, so the second run throws while reading. The count staying at
    // 1 shows that no draw was spent on it.
    window.setText(Field::EHP, "");
    EXPECT_THROW(calc::runDamageCalculation(window, random), rtl::Failure);
    EXPECT_EQ(random.count, 1);
}

// Uses the real random source, so it covers the range of the draws and the variance together,
// where the table supplies its own draw.
TEST(DamageDraw, VariedDamageCoversMinusTwentyToPlusNineteenPercent) {
    FakeWindow window;
    typeInto(window, startTexts);
    typeInto(window, {{Field::EATK, "100"}});  // pure damage 400
    rtl::ClockRandom random;
    // Starting at the opposite extremes lets the first result replace both.
    int lowest = INT_MAX, highest = INT_MIN;
    // With 40 evenly likely draws, the chance of missing a given one in 4000 runs is (39/40)^4000,
    // about 10^-44, so both ends can be demanded below.
    for (int i = 0; i < 4000; ++i) {
        calc::runDamageCalculation(window, random);
        const int varied = std::stoi(window.text(Field::ESchadenStreuung));
        lowest = std::min(lowest, varied);
        highest = std::max(highest, varied);
        // One percent of 400 is 4, so a whole-percent variance always lands on a multiple of 4
        // from 400. ASSERT stops at the first miss instead of repeating it for the remaining runs.
        ASSERT_EQ((varied - 400) % 4, 0) << varied;
    }
    // 400 less 20 % is 320 and 400 plus 19 % is 476. The range is lopsided because 40 values
    // starting at -20 end at 19.
    EXPECT_EQ(lowest, 320);
    EXPECT_EQ(highest, 476);
}

}  // namespace

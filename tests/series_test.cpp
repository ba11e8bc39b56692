/*
 * Checks that a series shows what a user would get by typing each of its values into the main
 * window. inputsFor builds the inputs from a table entry, computeSeries makes the rows, and
 * pressBoth replays each row's value through the two presses for comparison. Further tables settle
 * which ranges give rows and which do not: a refused range returns no rows but a reason, while an
 * unreadable text throws. The remaining tests check the exact decimals beneath the rows, both
 * their sums and their spelling.
 */
#include "calc/series.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <optional>
#include <string>
#include <vector>

#include "calc/row_decimal.h"
#include "calc_case.h"
#include "random_sources.h"
#include "two_presses.h"
#include "rtl/read_number.h"

namespace {

using namespace test;

// These follow calc when its wording changes. TwoNoticesInOneRow spells both texts out and so pins
// them.
constexpr const char* noDamage = calc::noDamageNotice;
constexpr const char* agility = calc::agilityNotice;

// Begins with the starting texts and replaces only the fields in typed, so a case names just what
// matters to it. from, to and step must be written with the given separator, by default the comma.
calc::SeriesInputs inputsFor(const FieldTexts& typed, Field varied, const char* from, const char* to,
                             const char* step, rtl::Separator separator = U',', bool ticked = false) {
    calc::SeriesInputs inputs = calc::startingInputs(separator);
    for (auto [field, text] : typed) inputs.text(field) = text;
    inputs.varied = varied;
    inputs.from = from;
    inputs.to = to;
    inputs.step = step;
    inputs.elementResistanceTicked = ticked;
    return inputs;
}

// ---- Every row is what the main window shows after the two presses ----

struct PinnedRow {
    // Counted from 0, so row 2 is Von + 2 × Schritt.
    std::size_t row;
    const char* variedText;
    FieldTexts shown;  // result columns not named are not checked
    const char* hint;
};

struct SeriesCase {
    const char* name;
    FieldTexts typed;  // on top of the starting texts
    bool ticked;
    Field varied;
    const char* from;
    const char* to;
    const char* step;
    std::size_t rows;
    PinnedRow pinned;
    // Last and with a default, so that only a case with another separator has to name one.
    rtl::Separator separator = U',';
};

// A limit on a field changes what a row shows but not how many rows there are: in
// AttackBeyondItsLimit, row 2 is 995 + 2 × 2,5 = 1000 and shows 999, and the rows for 1002,5 and
// 1005 still follow. A failure empties only the columns that depend on it: in
// DefenceBeyondTheDoubleRange the damage is blank, yet the hit probability is still 90,25. Where
// Bis is not hit exactly, the last row lies below it: -10,5 + 29 × 0,7 = 9,8 ends
// NegativeFractionalWeapon after 30 rows.
const SeriesCase seriesCases[] = {
    {"AttackBeyondItsLimit", {{Field::EWaffe, "30"}, {Field::EDEF, "100"}, {Field::EHP, "500"}, {Field::EDex, "50"}, {Field::EAgi, "50"}},
     false, Field::EATK, "995", "1005", "2,5", 5,
     {2, "999", {{Field::ESchaden, "3916"}, {Field::ESchlaege, "1"}, {Field::ETrefferwahrscheinlichkeit, "82,65"}}, ""}},
    {"NegativeFractionalWeapon", {{Field::EATK, "120"}, {Field::EDEF, "100"}, {Field::EHP, "500"}},
     false, Field::EWaffe, "-10,5", "10", "0,7", 30,
     {1, "-9,8", {{Field::ESchaden, "241"}}, "Ungültige Gleitkommaoperation."}},
    {"ElementBeyondBothLimitsTicked", {{Field::EATK, "120"}, {Field::EWaffe, "30"}, {Field::EDEF, "100"}, {Field::EHP, "500"}},
     true, Field::EElement, "-150", "250", "50", 9,
     {0, "-100", {{Field::ESchaden, "400"}, {Field::ESchadenEle, "-200"}}, "Ungültige Gleitkommaoperation."}},
    {"ElementHalfwayDamage", {{Field::EATK, "31,25"}},
     false, Field::EElement, "-50", "50", "12,5", 9,
     {0, "-50", {{Field::ESchaden, "125"}, {Field::ESchadenEle, "-63"}}, "Ungültige Gleitkommaoperation."}},
    {"DexterityThroughZero", {{Field::EAgi, "50"}},
     false, Field::EDex, "-5", "10", "2,5", 7,
     {2, "0", {{Field::ETrefferwahrscheinlichkeit, ""}}, "Gleitkommadivision durch Null."}},
    {"DexterityBeyondItsLimit", {{Field::EAgi, "50"}},
     false, Field::EDex, "990", "1010", "5", 5, {4, "999", {{Field::ETrefferwahrscheinlichkeit, "89,87"}}, ""}},
    {"HitRateBeyondItsLimit", {{Field::EAgi, "50"}, {Field::EDex, "50"}},
     false, Field::EHitrate, "0", "150", "12,5", 13,
     {12, "100", {{Field::ETrefferwahrscheinlichkeit, "87,00"}, {Field::ESchaden, "0"}}, ""}},
    {"DefenceThroughNoDamage", {{Field::EATK, "120"}, {Field::EWaffe, "30"}, {Field::EHP, "500"}, {Field::EDex, "50"}, {Field::EAgi, "50"}},
     false, Field::EDEF, "0", "400", "25", 17,
     {12, "300", {{Field::ESchlaege, "Unbesiegbar!"}, {Field::ESchaden, "0"}, {Field::EHSchaden, "0"}}, noDamage}},
    {"HitPointsBeyondTheirLimit", {{Field::EATK, "120"}, {Field::EWaffe, "30"}, {Field::EDEF, "100"}, {Field::EDex, "1"}},
     false, Field::EHP, "999990", "1000010", "5", 5, {3, "999999", {{Field::ESchlaege, "2500"}}, ""}},
    {"NegativeHitPoints", {{Field::EATK, "100"}, {Field::EDex, "1"}},
     false, Field::EHP, "-2", "2", "0,25", 17, {0, "-2", {{Field::ESchlaege, ""}, {Field::ESchaden, "400"}}, ""}},
    {"AgilityToUnbeatableAndBeyondItsLimit", {{Field::EDex, "1"}},
     false, Field::EAgi, "0", "1100", "100", 12,
     {11, "999", {{Field::ETrefferwahrscheinlichkeit, "Unbesiegbar!"}}, agility}},
    {"EvasionBeyondItsLimit", {{Field::EAgi, "50"}, {Field::EDex, "50"}},
     false, Field::EEVA, "-50", "150", "25", 9, {8, "100", {{Field::ETrefferwahrscheinlichkeit, "Unbesiegbar!"}}, agility}},
    {"EvasionInTenths", {{Field::EDex, "50"}},
     false, Field::EEVA, "0,1", "1", "0,1", 10, {5, "0,6", {{Field::ETrefferwahrscheinlichkeit, "94,43"}}, ""}},
    {"EvasionInTenthsReachingOne", {{Field::EDex, "50"}},
     false, Field::EEVA, "0", "1", "0,1", 11, {10, "1", {}, ""}},
    {"DexterityInTenthsFromTwoTenths", {{Field::EAgi, "50"}},
     false, Field::EDex, "0,2", "3", "0,1", 29, {1, "0,3", {}, agility}},
    {"WeaponInExponentSteps", {{Field::EATK, "120"}, {Field::EDEF, "100"}, {Field::EHP, "500"}, {Field::EDex, "50"}, {Field::EAgi, "50"}},
     false, Field::EWaffe, "1E-7", "5E-7", "1E-7", 5, {2, "3E-7", {}, ""}},
    {"HitPointsInHugeExponentSteps", {{Field::EATK, "120"}, {Field::EDex, "1"}},
     false, Field::EHP, "0", "1E22", "2,5E21", 5, {3, "999999", {}, ""}},
    {"UnreadableInputEmptiesOnlyItsColumns", {{Field::EHP, "abc"}, {Field::EDex, "50"}},
     false, Field::EAgi, "0", "100", "50", 3,
     {1, "50", {{Field::ESchaden, ""}, {Field::ESchlaege, ""}, {Field::ETrefferwahrscheinlichkeit, "82,65"}},
      "'abc' ist kein gültiger Gleitkommawert."}},
    {"TwoNoticesInOneRow", {{Field::EATK, "10"}, {Field::EDEF, "100"}, {Field::EHP, "500"}, {Field::EDex, "1"}},
     false, Field::EAgi, "900", "1000", "50", 3,
     {0, "900", {{Field::ESchlaege, "Unbesiegbar!"}, {Field::ETrefferwahrscheinlichkeit, "Unbesiegbar!"}},
      "Die Verteidigung des Verteidigers ist zu hoch, die Attacke richtet keinen Schaden an! / "
      "Die Agilität des Verteidigers ist zu hoch!"}},
    {"FullStopSeparator", {{Field::EWaffe, "1.5"}, {Field::EDex, "4"}, {Field::EAgi, "1"}},
     false, Field::EATK, "0.5", "2", "0.25", 7, {1, "0.75", {{Field::ESchaden, "9"}, {Field::ETrefferwahrscheinlichkeit, "88.35"}}, ""},
     U'.'},
    {"DefenceBeyondTheDoubleRange", {{Field::EATK, "100"}, {Field::EHP, "500"}, {Field::EDex, "1"}},
     false, Field::EDEF, "-1E308", "1E308", "1E306", 201,
     {0, "-1E308", {{Field::ESchaden, ""}, {Field::ETrefferwahrscheinlichkeit, "90,25"}}, "Gleitkommaüberlauf."}},
};

class SeriesRows : public testing::TestWithParam<SeriesCase> {};

// Types the row's value into a window holding the series' inputs and presses
// both buttons, as a user of the main window would.
Press pressBoth(const calc::SeriesInputs& inputs, const std::string& variedText) {
    calc::Matchup matchup{inputs.texts, inputs.elementResistanceTicked};
    matchup.text(inputs.varied) = variedText;
    // Qualified because this function hides the helper of the same name.
    return test::pressBoth(matchup, inputs.separator);
}

TEST_P(SeriesRows, EveryRowIsWhatThePressesShow) {
    const SeriesCase& c = GetParam();
    const calc::SeriesInputs inputs = inputsFor(c.typed, c.varied, c.from, c.to, c.step, c.separator, c.ticked);
    const calc::Series series = calc::computeSeries(inputs);
    // Stops here if the range was refused, since there would be no rows to compare. The notice is
    // read only when the check fails, that is, when there is one.
    ASSERT_FALSE(series.notice) << *series.notice;
    ASSERT_EQ(series.rows.size(), c.rows);
    EXPECT_EQ(series.varied, c.varied);

    // Each row's value is worked out from these two and its index, not from the row before, so no
    // error can build up along the series.
    const calc::RowDecimal from = calc::readRowDecimal(c.from, c.separator);
    const calc::RowDecimal step = calc::readRowDecimal(c.step, c.separator);
    for (std::size_t i = 0; i < series.rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        const calc::SeriesRow& row = series.rows[i];
        // The value before any limit applies. For row 2 of AttackBeyondItsLimit this is 1000, and
        // the press turns it into the 999 that the row has to show.
        const std::string typed = calc::decimalText(calc::addMultiple(from, step, i), rtl::utf8(c.separator));

        const Press press = pressBoth(inputs, typed);
        EXPECT_EQ(row.variedText, press.window.text(c.varied));
        // The number must belong to the text as shown, after the limit, so that text and value of
        // a row never disagree.
        EXPECT_EQ(row.variedValue, rtl::readNumber(press.window.text(c.varied), c.separator));
        expectPressed(row.texts, row.values, row.hint, press, c.separator);
    }

    // The loop compares two calculations with each other; these written-out results also catch a
    // mistake that both share.
    const calc::SeriesRow& pinned = series.rows.at(c.pinned.row);
    EXPECT_EQ(pinned.variedText, c.pinned.variedText);
    EXPECT_EQ(pinned.hint, c.pinned.hint);
    for (auto [field, text] : c.pinned.shown) {
        // A row's texts stand in the order of seriesColumns, so the field's place there is its
        // index in the row.
        const auto col = static_cast<std::size_t>(
            std::find(calc::seriesColumns.begin(), calc::seriesColumns.end(), field) - calc::seriesColumns.begin());
        EXPECT_EQ(pinned.texts.at(col), text) << calc::fieldName(field);
    }
}

// The case's name becomes part of the test's name, so names must be unique and free of blanks and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, SeriesRows, testing::ValuesIn(seriesCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Which rows there are ----

struct RowRuleCase {
    const char* name;
    const char* from;
    const char* to;
    const char* step;
    std::size_t rows;     // 0: a notice instead
    const char* notice;
};

// Written out rather than taken from calc, so the wording shown to the user is pinned here.
constexpr const char* stepNotPositive = "„Schrittweite“ muss größer als 0 sein.";
constexpr const char* fromAboveTo = "„Von“ darf nicht größer als „Bis“ sein.";
constexpr const char* tooManyRows =
    "Es sind höchstens 1000 Zeilen möglich. Bitte die Schrittweite vergrößern oder den Abstand zwischen „Von“ und "
    "„Bis“ verkleinern.";
constexpr const char* tooManyDigits =
    "Die Werte der Zeilen hätten mehr als 40 gültige Stellen. Bitte „Von“ und „Schrittweite“ mit weniger Stellen "
    "angeben.";

// Rows count by exact decimals. In BisJustBelowTheLastTenth ten tenths are exactly 1 and lie above
// Bis, giving 10 rows; adding 0.1 ten times in doubles gives 0.9999999999999999 and would let an
// eleventh in. In StepBeyondHalfTheRange the second value is 7E307 and the third, 2.4E308, is
// beyond Bis and beyond double too. The digit limit covers Von and Schritt together: 1E20 has 21
// digits before the point and 1E-20 needs 20 after it, 41 in all. Bis may have more digits, as no
// row's value is made from it.
const RowRuleCase rowRuleCases[] = {
    {"EndsExactlyAtBis", "0", "1", "0.25", 5, nullptr},
    {"BisOneUlpBelowTheLastValue", "0", "1.9999999999999998", "0.5", 4, nullptr},
    {"TenTenthsReachOne", "0", "1", "0.1", 11, nullptr},
    {"BisJustBelowTheLastTenth", "0", "0.9999999999999999", "0.1", 10, nullptr},
    {"NegativeRange", "-3", "-1", "0.5", 5, nullptr},
    {"VonIsBis", "5", "5", "1", 1, nullptr},
    {"ValuesRoundingToBisButAboveItStop", "1", "1", "1E-30", 1, nullptr},
    {"ValuesRoundingToVonButBelowBisCount", "1", "1.0000000000000002", "1E-30", 0, tooManyRows},
    {"StepBeyondHalfTheRange", "-1E308", "1E308", "1.7E308", 2, nullptr},
    {"ThousandRows", "0", "999", "1", 1000, nullptr},
    {"ThousandRowsInTenths", "0", "99.9", "0.1", 1000, nullptr},
    {"ThousandAndOneRows", "0", "1000", "1", 0, tooManyRows},
    {"SmallestStep", "0", "1E-300", "5E-324", 0, tooManyRows},
    {"FortyDigits", "0", "3", "1.234567890123456789012345678901234567891", 3, nullptr},
    {"FortyOneDigits", "0", "3", "1.2345678901234567890123456789012345678912", 0, tooManyDigits},
    {"VonAndStepTogetherNeedFortyOneDigits", "1E20", "100000000000000000000.00000000000000000001", "1E-20", 0,
     tooManyDigits},
    {"ManyDigitsOnlyInBis", "0", "1.00000000000000000000000000000000000000000001", "0.5", 3, nullptr},
    {"TooManyRowsBeforeTooManyDigits", "0", "2000", "1.0000000000000000000000000000000000000001", 0, tooManyRows},
    {"StepZero", "0", "10", "0", 0, stepNotPositive},
    {"StepNegative", "0", "10", "-1", 0, stepNotPositive},
    {"StepNegativeZero", "0", "10", "-0", 0, stepNotPositive},
    {"VonAboveBis", "10", "0", "1", 0, fromAboveTo},
    {"VonAboveBisByLessThanADouble", "1.00000000000000000001", "1", "1", 0, fromAboveTo},
    {"StepZeroAndVonAboveBisNamesTheStep", "10", "0", "0", 0, stepNotPositive},
};

class SeriesRowRule : public testing::TestWithParam<RowRuleCase> {};

// Of several reasons only one is given: a step that is not positive comes before Von above Bis,
// and too many rows before too many digits.
TEST_P(SeriesRowRule, RowsWhileTheExactValueIsAtMostBis) {
    const RowRuleCase& c = GetParam();
    const calc::Series series = calc::computeSeries(inputsFor({}, Field::EATK, c.from, c.to, c.step, U'.'));
    EXPECT_EQ(series.notice, c.notice ? std::optional<std::string>(c.notice) : std::nullopt);
    // Notice and refusal come together or not at all, and the notice is the text that seriesNotice
    // makes from the refusal.
    EXPECT_EQ(series.refusal.has_value(), c.notice != nullptr);
    if (series.refusal) {
        EXPECT_EQ(calc::seriesNotice(*series.refusal), c.notice);
    }
    EXPECT_EQ(series.rows.size(), c.rows);
}

INSTANTIATE_TEST_SUITE_P(Cases, SeriesRowRule, testing::ValuesIn(rowRuleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SeriesRowRefusal, CarriesTheLimitItNames) {
    using Kind = calc::SeriesRefusal::Kind;
    const auto refusalOf = [](const char* from, const char* to, const char* step) {
        return calc::computeSeries(inputsFor({}, Field::EATK, from, to, step, U'.')).refusal;
    };
    // The first two kinds have no number to report, so their limit keeps its default value; the
    // other two must carry the constant they were checked against.
    EXPECT_EQ(refusalOf("0", "1", "0"), (calc::SeriesRefusal{Kind::stepNotPositive}));
    EXPECT_EQ(refusalOf("1", "0", "1"), (calc::SeriesRefusal{Kind::fromAboveTo}));
    EXPECT_EQ(refusalOf("0", "1000", "1"), (calc::SeriesRefusal{Kind::tooManyRows, calc::maxSeriesRows}));
    EXPECT_EQ(refusalOf("0", "1", "0.12345678901234567890123456789012345678901"), (calc::SeriesRefusal{Kind::tooManyDigits, calc::maxSeriesDigits}));
    // 25 is not the real limit, which shows that the number in the text comes from the refusal and
    // is not fixed in the wording.
    EXPECT_NE(calc::seriesNotice({Kind::tooManyRows, 25}).find("höchstens 25 Zeilen"), std::string::npos);
}

// ---- The rows' values, exact ----

struct RowValueCase {
    const char* from;
    const char* step;
    std::size_t i;
    const char* text;  // with a comma
};

// A sum that is exact in decimals needs no rounding for display: 0,2 + 0,1 is 0,3, where doubles
// give 0.30000000000000004. Zero loses its sign, as in -0,3 + 3 × 0,1. The spelling changes to an
// exponent from 1E21 upwards and below 0,000001, so -0,000001 + 0,0000009 is written -1E-7.
const RowValueCase rowValueCases[] = {
    {"0,1", "0,1", 5, "0,6"},
    {"0,2", "0,1", 1, "0,3"},
    {"0", "0,1", 10, "1"},
    {"7", "1E-10", 161, "7,0000000161"},
    {"100", "1E-15", 135, "100,000000000000135"},
    {"-1", "0,25", 2, "-0,5"},
    {"-0,3", "0,1", 3, "0"},
    {"-0,3", "0,1", 4, "0,1"},
    {"-1E308", "1E306", 199, "9,9E307"},
    {"0", "5E-324", 3, "1,5E-323"},
    {"0", "2,5E21", 3, "7,5E21"},
    {"999999999999999999999", "1", 1, "1E21"},
    {"99999999999999999999", "1", 1, "100000000000000000000"},
    {"-0,000001", "0,0000009", 1, "-1E-7"},
    {"5", "0,5", 0, "5"},
    {"0,5", "0,125", 1000, "125,5"},
};

TEST(SeriesRowValue, VonPlusIStepExactly) {
    for (const RowValueCase& c : rowValueCases) {
        const calc::RowDecimal value =
            calc::addMultiple(calc::readRowDecimal(c.from, U','), calc::readRowDecimal(c.step, U','), c.i);
        EXPECT_EQ(calc::decimalText(value, ","), c.text) << c.from << " + " << c.i << " * " << c.step;
    }
}

TEST(SeriesRowValue, RowsShowTheirDecimal) {
    const calc::Series series = calc::computeSeries(inputsFor({}, Field::EEVA, "0.1", "2", "0.1", U'.'));
    ASSERT_EQ(series.rows.size(), 20u);
    EXPECT_EQ(series.rows[2].variedText, "0.3");
    // Equal to the literal only because the value is read from the decimal text; 0.1 + 0.2 in
    // doubles would differ in its last bit.
    EXPECT_EQ(series.rows[2].variedValue, 0.3);
    EXPECT_EQ(series.rows[5].variedText, "0.6");
    EXPECT_EQ(series.rows[19].variedText, "2");

    // 0.00000002 / 1E-10 is 200 steps, and with Von itself 201 rows.
    const calc::Series fine = calc::computeSeries(inputsFor({}, Field::EEVA, "7", "7.00000002", "1E-10", U'.'));
    ASSERT_EQ(fine.rows.size(), 201u);
    EXPECT_EQ(fine.rows[161].variedText, "7.0000000161");
    EXPECT_EQ(fine.rows[200].variedText, "7.00000002");
}

TEST(SeriesRowValue, FirstColumnShowsTheLimitNotTheHalvedRate) {
    // With the box ticked, 150 must still appear as typed, and 250 as the limit of 200. Text and
    // value are both checked, since each is stored separately in the row.
    const calc::Series series = calc::computeSeries(inputsFor({}, Field::EElement, "150", "250", "100", U',', true));
    ASSERT_EQ(series.rows.size(), 2u);
    EXPECT_EQ(series.rows[0].variedText, "150");
    EXPECT_EQ(series.rows[0].variedValue, 150);
    EXPECT_EQ(series.rows[1].variedText, "200");
    EXPECT_EQ(series.rows[1].variedValue, 200);
}

// ---- Von, bis and Schritt that are not numbers ----

struct UnreadableCase {
    const char* name;
    const char* from;
    const char* to;
    const char* step;
    const char* failure;
};

// The three texts are read before the range is judged, and Von comes first: with x, y and a step
// of 0, the message names x, and neither y nor the step is mentioned. 1E400 has the form of a
// number but does not fit a double, so it reports an overflow instead of an invalid number.
const UnreadableCase unreadableCases[] = {
    {"Von", "abc", "1", "1", "'abc' ist kein gültiger Gleitkommawert"},
    {"EmptyBis", "0", "", "1", "'' ist kein gültiger Gleitkommawert"},
    {"StepBeyondTheDoubleRange", "0", "1", "1E400", "Gleitkommaüberlauf"},
    {"FullStopUnderComma", "0", "1", "0.5", "'0.5' ist kein gültiger Gleitkommawert"},
    {"VonReadBeforeBis", "x", "y", "0", "'x' ist kein gültiger Gleitkommawert"},
};

class SeriesUnreadable : public testing::TestWithParam<UnreadableCase> {};

TEST_P(SeriesUnreadable, FailsWithTheMainWindowsText) {
    const UnreadableCase& c = GetParam();
    // Unlike a refused range, an unreadable text leaves computeSeries as an exception. runCatching
    // keeps its text, which has no closing full stop, whereas the hints in the rows do.
    const RunOutcome outcome =
        runCatching([&] { calc::computeSeries(inputsFor({}, Field::EATK, c.from, c.to, c.step)); });
    EXPECT_EQ(outcome.failure, std::optional<std::string>(c.failure));
}

INSTANTIATE_TEST_SUITE_P(Cases, SeriesUnreadable, testing::ValuesIn(unreadableCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- A decimal's text ----

struct DecimalTextCase {
    const char* typed;
    rtl::Separator separator;
    const char* text;
};

// Blanks, a plus sign, leading zeros and trailing zeros after the separator are dropped, and a
// bare ,5 gains its zero. 1E20 is written out in full while 10E20 becomes 1E21. 1E-400 keeps its
// digits although it is smaller than any positive double.
const DecimalTextCase decimalTextCases[] = {
    {"0", U',', "0"},
    {"-0,000", U',', "0"},
    {"12,50", U',', "12,5"},
    {"12.5", U'.', "12.5"},
    {" +0012,5E0 ", U',', "12,5"},
    {",5", U',', "0,5"},
    {"-999", U',', "-999"},
    {"0,000001", U',', "0,000001"},
    {"-0,0000001", U',', "-1E-7"},
    {"0,00000025", U',', "2,5E-7"},
    {"1E20", U',', "100000000000000000000"},
    {"10E20", U',', "1E21"},
    {"123456789,25", U',', "123456789,25"},
    {"0,30000000000000004", U',', "0,30000000000000004"},
    {"1,7976931348623157E308", U',', "1,7976931348623157E308"},
    {"5E-324", U'.', "5E-324"},
    {"1E-400", U'.', "1E-400"},
};

TEST(SeriesDecimalText, AllDigitsAsTyped) {
    for (const DecimalTextCase& c : decimalTextCases) {
        const std::string text = calc::decimalText(calc::readRowDecimal(c.typed, c.separator), rtl::utf8(c.separator));
        EXPECT_EQ(text, c.text) << c.typed;
        // The shortened spelling must read back as the same number, because a row's text is what
        // gets typed into the field.
        EXPECT_EQ(rtl::readNumber(text, c.separator), rtl::readNumber(c.typed, c.separator)) << text;
    }
}

}  // namespace

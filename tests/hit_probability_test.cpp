/*
 * Runs the hit probability calculation against a fake window, once for each row of a table of
 * cases. Each run types the starting texts, then the row's own texts over them, and starts the
 * calculation inside a wrapper that catches its failure. It then compares the field texts, the
 * notices, the focused field and the failure with what the row expects, so a new case needs only a
 * new row.
 */
#include "calc/hit_probability.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "calc_case.h"

namespace {

using namespace test;

const FieldTexts startTexts = {
    {Field::EHitrate, "95"}, {Field::EEVA, "5"}, {Field::EAgi, "0"}, {Field::EDex, "0"},
};
const std::vector<Field> inputFields = {Field::EHitrate, Field::EEVA, Field::EAgi, Field::EDex};
constexpr Field result = Field::ETrefferwahrscheinlichkeit;
constexpr const char* agility = calc::agilityNotice;

// A null notice or failure means that none may occur, so every row also checks for their absence.
struct HitCase {
    const char* name;
    FieldTexts typed;  // on top of the starting texts
    FieldTexts shown;  // inputs not named keep what was typed; the result is empty unless named
    const char* notice;
    const char* failure;
};

// The plain figures fit hit rate × (1 - EVA / 100 - 0.08 × Agi / Dex): 95 × (1 - 0.05 - 0.08) is
// 82.65 for equal Agi and Dex. The rounding row gives 123456789.25, which ten digits turn into
// 123456789,30. The failing rows also fix the order of steps: a division by zero leaves the hit
// rate already limited to 100, an unreadable agility leaves it at 150.
const HitCase hitCases[] = {
    {"EqualAgilityAndDexterity", {{Field::EAgi, "50"}, {Field::EDex, "50"}}, {{result, "82,65"}}, nullptr, nullptr},
    {"NoAgility", {{Field::EDex, "50"}}, {{result, "90,25"}}, nullptr, nullptr},
    {"TwoDecimalsAlwaysShown", {{Field::EHitrate, "100"}, {Field::EEVA, "0"}, {Field::EDex, "1"}}, {{result, "100,00"}}, nullptr, nullptr},
    {"ExactlyZeroIsANumber", {{Field::EEVA, "100"}, {Field::EDex, "10"}}, {{result, "0,00"}}, nullptr, nullptr},
    {"NegativeIsInvincible", {{Field::EAgi, "999"}, {Field::EDex, "1"}}, {{result, "Unbesiegbar!"}}, agility, nullptr},
    {"NegativeAgilityAboveHundred", {{Field::EAgi, "-100"}, {Field::EDex, "10"}}, {{result, "166,25"}}, nullptr, nullptr},
    {"RoundingStopsAtTenthDigit", {{Field::EHitrate, "100"}, {Field::EEVA, "0"}, {Field::EAgi, "-123456689,25"}, {Field::EDex, "8"}},
     {{result, "123456789,30"}}, nullptr, nullptr},
    {"LimitsWrittenBack", {{Field::EHitrate, "150"}, {Field::EEVA, "101"}, {Field::EAgi, "1000"}, {Field::EDex, "1000"}},
     {{Field::EHitrate, "100"}, {Field::EEVA, "100"}, {Field::EAgi, "999"}, {Field::EDex, "999"}, {result, "Unbesiegbar!"}},
     agility, nullptr},
    {"HitRateAndDexterityLimited", {{Field::EHitrate, "150"}, {Field::EDex, "1000"}},
     {{Field::EHitrate, "100"}, {Field::EDex, "999"}, {result, "95,00"}}, nullptr, nullptr},
    {"StartingValuesDivideZeroByZero", {}, {}, nullptr, "Ungültige Gleitkommaoperation"},
    {"NoDexterityDividesByZero", {{Field::EHitrate, "150"}, {Field::EAgi, "5"}},
     {{Field::EHitrate, "100"}}, nullptr, "Gleitkommadivision durch Null"},
    {"UnreadableAgilityAppliesNoLimit", {{Field::EHitrate, "150"}, {Field::EAgi, "5,5,"}}, {},
     nullptr, "'5,5,' ist kein gültiger Gleitkommawert"},
    {"ResultBeyondDoubleRange", {{Field::EAgi, "999"}, {Field::EDex, "1E-320"}}, {}, nullptr, "Gleitkommaüberlauf"},
};

class HitProbability : public testing::TestWithParam<HitCase> {};

TEST_P(HitProbability, ShowsFigureNoticeAndFailure) {
    const HitCase& c = GetParam();
    FakeWindow window;
    // An old result is put in first, so a run that fails without clearing it is noticed.
    window.setText(result, "old");
    typeInto(window, startTexts);
    typeInto(window, c.typed);

    const RunOutcome outcome = runCatching([&] { calc::runHitProbability(window); });

    // Rebuilds what was typed as the fallback for inputs that the row does not list under shown.
    FieldTexts typed = startTexts;
    typed.insert(typed.end(), c.typed.begin(), c.typed.end());
    std::reverse(typed.begin(), typed.end());  // the last text typed into a field wins
    expectTexts(window, inputFields, c.shown, typed);
    // With no fallback, a row that names no result expects the field to be empty.
    expectTexts(window, {result}, c.shown, {});
    EXPECT_EQ(outcome.failure, c.failure ? std::optional<std::string>(c.failure) : std::nullopt);
    EXPECT_EQ(window.notices, c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{});
    // A successful run moves the focus to EDex; a failed one must not set it at all.
    EXPECT_EQ(window.focused, c.failure ? std::nullopt : std::optional<Field>(Field::EDex));
}

// The row names become part of the test names, so they must be unique and free of blanks and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, HitProbability, testing::ValuesIn(hitCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

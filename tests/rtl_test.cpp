/*
 * Checks the numeric and text helpers in rtl by themselves: division, narrowing an Extended to
 * double, picking a decimal separator and drawing random values. Cases that may fail run through
 * failureOf, which turns a thrown rtl::Failure into an optional text, so one table can list
 * successes and failures together. The tests share no state.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <string>

#include "rtl/decimal_separator.h"
#include "rtl/extended.h"
#include "rtl/failure.h"
#include "rtl/random.h"
#include "tests/extended_values.h"

namespace {

using rtl::Extended;

// Gives nullopt when the operation finishes. Exceptions other than rtl::Failure pass through and
// fail the test as errors.
std::optional<std::string> failureOf(auto&& operation) {
    try {
        operation();
        return std::nullopt;
    } catch (const rtl::Failure& failure) {
        return failure.text();
    }
}

TEST(Divide, FailsOnZeroDivisor) {
    struct Case { Extended a, b; std::optional<std::string> failure; };
    // Zero over zero has its own text, whatever the signs, so a zero divisor alone does not decide
    // the message.
    const Case cases[] = {
        {1, 0, "Gleitkommadivision durch Null"},
        {-7, -0.0, "Gleitkommadivision durch Null"},
        {0, 0, "Ungültige Gleitkommaoperation"},
        {-0.0, 0, "Ungültige Gleitkommaoperation"},
        {0, 5, std::nullopt},
        {std::numeric_limits<Extended>::max(), std::numeric_limits<Extended>::min(), std::nullopt},  // overflows to infinity; storing it fails later
    };
    for (const Case& c : cases) {
        EXPECT_EQ(failureOf([&] { rtl::divide(c.a, c.b); }), c.failure) << double(c.a) << " / " << double(c.b);
    }
    EXPECT_EQ(rtl::divide(1, 3), Extended{1} / 3);
}

TEST(Store, FailsOnlyBeyondTheDoubleRange) {
    // The sum comes out as 2^1024 - 2^970, halfway between DBL_MAX and 2^1024, where rounding to
    // double already gives infinity. One step toward zero is therefore the greatest Extended that
    // still rounds to DBL_MAX.
    const Extended justBelowRoundingToInfinity = test::nextTowardZero(Extended{DBL_MAX} + Extended{DBL_MAX} * DBL_EPSILON / 4);
    struct Case { Extended value; std::optional<std::string> failure; };
    const Case cases[] = {
        {Extended{DBL_MAX}, std::nullopt},
        {justBelowRoundingToInfinity, std::nullopt},
        {Extended{DBL_MAX} * 2, "Gleitkommaüberlauf"},
        {-Extended{DBL_MAX} * 2, "Gleitkommaüberlauf"},
        {std::numeric_limits<Extended>::infinity(), "Gleitkommaüberlauf"},
        {test::nearest("1e-4000"), std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(failureOf([&] { rtl::store(c.value); }), c.failure) << test::bits(c.value);
    }
    EXPECT_EQ(rtl::store(justBelowRoundingToInfinity), DBL_MAX);
    EXPECT_EQ(rtl::store(test::nearest("1e-4000")), 0.0);
    EXPECT_EQ(rtl::store(Extended{DBL_TRUE_MIN} * 0.75), DBL_TRUE_MIN);  // nearest double, no failure
    EXPECT_EQ(rtl::store(Extended{1} / 3), 1.0 / 3);
}

TEST(Separator, FirstCharacterOfTheSettingOrFullStop) {
    struct Case { std::string setting; rtl::Separator separator; };
    const Case cases[] = {
        {",", U','}, {".", U'.'}, {"", U'.'}, {",.", U','},
        {"\xD9\xAB", U'\u066B'},            // Arabic decimal separator, two bytes
        {"\xE2\x80\xA4x", U'\u2024'},       // one dot leader, then more
        {"\xD9", U'.'}, {"\xFF", U'.'}, {"\x80", U'.'},  // not UTF-8
        {"\xED\xA0\x80", U'.'},             // a surrogate
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rtl::separatorFromSetting(c.setting), c.separator) << c.setting;
    }
    // One character for each UTF-8 length, from one byte to four.
    for (rtl::Separator s : {U',', U'\u066B', U'\u2024', U'\U0001F600'}) {
        EXPECT_EQ(rtl::separatorFromSetting(rtl::utf8(s)), s);
    }
}

TEST(ClockRandom, DrawsEveryValueInRangeAndNoOther) {
    rtl::ClockRandom random;
    std::set<std::int32_t> seen;
    // With even draws, 4000 tries miss a given one of the 40 values with a chance of (39/40)^4000,
    // about 1e-44, so a gap means a value that cannot be drawn.
    for (int i = 0; i < 4000; ++i) {
        const std::int32_t value = random.draw(40);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 40);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 40u);
}

// The compile-time check pins the format; this one the processor's precision
// setting at run time, which a platform may lower to double's 53 bits.
TEST(Extended, ArithmeticKeepsAllSixtyFourBits) {
    // volatile keeps the compiler from working out the sum beforehand. 1 + 2^-63 needs 64
    // significant bits; with 53 it rounds to 1 and the difference becomes 0.
    volatile double one = 1;
    volatile double lastBit = 0x1p-63;
    EXPECT_EQ(Extended{one} + lastBit - one, lastBit);
}

}  // namespace

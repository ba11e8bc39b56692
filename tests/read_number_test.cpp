// Reading a field: which texts are numbers, the exact nearest double, the
// range failures and their texts.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "rtl/failure.h"
#include "rtl/read_number.h"
#include "tests/decimal_digits.h"

namespace {

using rtl::Separator;

// Each test lists texts with the result they must give, and checkAll reads them one by one through
// rtl::readNumber. A text either yields a double, compared bit for bit, or throws a failure, whose
// message tells an overflow from a text that is not a number. The values at the edges of the
// ranges are built as exact decimal integers with timesPower, so a row can sit on a rounding
// boundary or one unit below it. Helpers shorten long texts and print doubles in hexadecimal,
// which keeps the output of a failing row readable.
enum class Outcome { number, overflow, notANumber };

// The value counts only when the outcome is a number; the two failing kinds leave it at 0.
struct Row {
    std::string text;
    Outcome outcome;
    double value = 0;
};

// These three makers keep the tables short. They may share their names with the enumerators
// because Outcome is a scoped enum.
Row number(std::string text, double value) { return {std::move(text), Outcome::number, value}; }
Row overflow(std::string text) { return {std::move(text), Outcome::overflow}; }
Row notANumber(std::string text) { return {std::move(text), Outcome::notANumber}; }

// Builds the long runs of digits that push a text past any fixed number of kept digits.
std::string repeated(char c, std::size_t count) { return std::string(count, c); }

using test::timesPower;

// An integer text less one; its last digit must not be 0.
std::string lessOne(std::string digits) {
    // Lowers the last character alone, without borrowing: "…983" becomes "…982", while a final '0'
    // would turn into '/'.
    --digits.back();
    return digits;
}

// An integer text as "d,ddd…E<n>" with the same value.
std::string withExponent(const std::string& integer) {
    // "123" becomes "1,23E2": the comma moves behind the first digit and the exponent makes up for
    // the digits after it. The comma is fixed, so the result suits only tests that read with U','.
    return integer.substr(0, 1) + "," + integer.substr(1) + "E" + std::to_string(integer.size() - 1);
}

// Texts of more than 60 bytes appear as their first 30 and last 20 bytes with the length, since
// some rows are a megabyte long.
std::string shown(const std::string& text) {
    if (text.size() <= 60) return "\"" + text + "\"";
    return "\"" + text.substr(0, 30) + "…" + text.substr(text.size() - 20) + "\" (" +
           std::to_string(text.size()) + " chars)";
}

// A double's bits (the standard library of the WebAssembly build has no
// std::bit_cast).
std::uint64_t bitsOf(double value) {
    // Copying the bytes is the defined way to see a double as an integer; reading it through a
    // cast pointer would break the aliasing rules.
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// "%a" prints the exact value, in the same notation as the expected values in the tables. The
// longest double, such as -0x1.fffffffffffffp+1023, takes 24 characters, so 40 are enough.
std::string hex(double value) {
    char out[40];
    std::snprintf(out, sizeof out, "%a", value);
    return out;
}

// The message quotes the text as it was entered, blanks included.
std::string notANumberText(const std::string& text) {
    return "'" + text + "' ist kein gültiger Gleitkommawert";
}

void check(const Row& row, Separator separator) {
    // Names the row in every failure below, as the checks themselves don't know which text they
    // are on.
    SCOPED_TRACE(shown(row.text));
    try {
        const double value = rtl::readNumber(row.text, separator);
        // Reached only when nothing was thrown, so any row that expects a failure stops here. The
        // assertion leaves this function alone, and checkAll goes on with the next row.
        ASSERT_EQ(row.outcome, Outcome::number) << "read as " << hex(value);
        // Compares bits because -0.0 == 0.0 holds for doubles, and the sign of a zero is part of
        // what these tests pin down.
        EXPECT_EQ(bitsOf(value), bitsOf(row.value))
            << "read " << hex(value) << ", expected " << hex(row.value);
    } catch (const rtl::Failure& failure) {
        // The number case reports a failure that should not have happened; the other two compare
        // the whole message. As what() ends at the first zero byte, a text containing one is
        // tested in TextsAreExact instead.
        switch (row.outcome) {
        case Outcome::number: ADD_FAILURE() << "failed: " << shown(failure.what()); break;
        case Outcome::overflow: EXPECT_STREQ(failure.what(), "Gleitkommaüberlauf"); break;
        case Outcome::notANumber: EXPECT_EQ(failure.what(), notANumberText(row.text)); break;
        }
    }
}

void checkAll(const std::vector<Row>& rows, Separator separator) {
    for (const Row& row : rows) check(row, separator);
}

// The number forms, written with "," and read under a separator.
std::vector<Row> numberForms(const std::string& s) {
    // Blanks may stand before and after the number but not inside it. Digits may be missing on
    // either side of the separator, and a separator alone reads as zero. An exponent without
    // digits is ignored, so "5E+" is 5. The last two rows expect the nearest double to a decimal
    // that has no exact one.
    return {
        number("0", 0.0),
        number("-0", -0.0),
        number("+0", 0.0),
        number("120", 120.0),
        number("999999", 999999.0),
        number("-100", -100.0),
        number("+7", 7.0),
        number("007", 7.0),
        number("12" + s + "5", 12.5),
        number("12" + s + "50", 12.5),
        number("5" + s, 5.0),
        number(s + "5", 0.5),
        number("-" + s + "25", -0.25),
        number(s, 0.0),
        number("+" + s, 0.0),
        number("-" + s, -0.0),
        number("   42", 42.0),
        number("42   ", 42.0),
        number("  -1" + s + "5  ", -1.5),
        number("1E5", 1e5),
        number("1e5", 1e5),
        number("1E+5", 1e5),
        number("1E-5", 1e-5),
        number("-2" + s + "5e2", -250.0),
        number(s + "5E1", 5.0),
        number("5" + s + "E1", 50.0),
        number(s + "E7", 0.0),
        number("5E", 5.0),
        number("5E+", 5.0),
        number("5e-", 5.0),
        number("-5E ", -5.0),
        number("0" + s + "1", 0x1.999999999999ap-4),
        number("3" + s + "14159265358979323846", 0x1.921fb54442d18p+1),
    };
}

// Texts that are not numbers under any separator other than the ones they use.
std::vector<Row> commonNonNumbers() {
    // No text here holds a comma or a full stop, so the list is valid under both separators. The
    // space is the only blank accepted: tabs, line breaks and Unicode spaces fail. Literals such
    // as "\xA0" "5" are split because a hexadecimal escape would otherwise swallow the digit after
    // it.
    return {
        notANumber(""),
        notANumber(" "),
        notANumber("    "),
        notANumber("+"),
        notANumber("-"),
        notANumber("+ "),
        notANumber("- 5"),
        notANumber("1 2"),
        notANumber("1 E5"),
        notANumber("1E 5"),
        notANumber("1E+ 5"),
        notANumber("--5"),
        notANumber("+-5"),
        notANumber("1E++5"),
        notANumber("E5"),
        notANumber("+E5"),
        notANumber("e"),
        notANumber("5x"),
        notANumber("x5"),
        notANumber("5E5E5"),
        notANumber("1'000"),
        notANumber("\t5"),
        notANumber("5\t"),
        notANumber("5\n"),
        notANumber("\xC2\xA0" "5"),          // no-break space
        notANumber("5\xE2\x80\xAF"),         // narrow no-break space
        notANumber("\xE3\x80\x80" "5"),      // ideographic space
        notANumber("\xEF\xBC\x95"),          // fullwidth digit five
        notANumber("inf"),
        notANumber("nan"),
        notANumber("0x10"),
        notANumber("1_000"),
        notANumber("5\x7F"),
        notANumber("5\xFF"),
    };
}

TEST(ReadNumberForms, CommaSeparator) {
    checkAll(numberForms(","), U',');
    checkAll(commonNonNumbers(), U',');
    // The full stop has no meaning under a comma, not even for grouping thousands, and an exponent
    // takes no separator.
    checkAll({notANumber("1.5"), notANumber("1,2,3"), notANumber(",,"), notANumber("1.000,5"),
              notANumber("1,5."), notANumber("1E5,5"), notANumber("1E,5")},
             U',');
}

TEST(ReadNumberForms, FullStopSeparator) {
    checkAll(numberForms("."), U'.');
    checkAll(commonNonNumbers(), U'.');
    checkAll({notANumber("1,5"), notANumber("1.2.3"), notANumber(".."), notANumber("1,000.5"),
              notANumber("1E5.5")},
             U'.');
}

TEST(ReadNumberForms, MultibyteSeparator) {
    const std::string arabic = "\xD9\xAB";  // U+066B ARABIC DECIMAL SEPARATOR
    checkAll(numberForms(arabic), U'\u066B');
    // The separator is two bytes long and must match as a whole. Its first byte alone fails, and
    // so does D9 AC, which shares only that first byte.
    checkAll({notANumber("1,5"), notANumber("1.5"), notANumber("1\xD9"), notANumber("1\xD9\xAC" "5"),
              notANumber(arabic + arabic)},
             U'\u066B');
}

// A further exponent digit is taken only while the value so far is below 500. In "1E4999" the
// value 499 still admits the last 9, but in "1E5000" the value is already 500, so the final 0 is
// left over and the text is no number, even with a mantissa of zero. Leading zeros do not use up
// this limit.
TEST(ReadNumberExponent, DigitsAreTakenWhileBelowFiveHundred) {
    // In the long rows mantissa and exponent cancel out, so neither can be judged alone: 4990
    // zeros after the comma and a 1 give 10^-4991, and E4999 turns that into 1e8.
    checkAll(
        {
            number("1E0000005", 1e5),
            number("1E-0000005", 1e-5),
            overflow("1E500"),
            overflow("1E309"),
            number("1E-500", 0.0),
            number("-1E-500", -0.0),
            notANumber("1E5000"),
            notANumber("1E-5000"),
            notANumber("0E5000"),
            notANumber("1E50000"),
            number("0E4999", 0.0),
            number("1E-4999", 0.0),
            notANumber("1E4999"),  // a number by its exponent, but beyond the extended range
            number("0," + repeated('0', 4990) + "1E4999", 1e8),
            number(repeated('0', 6000) + "1E-4999", 0.0),
            number("1" + repeated('0', 4990) + "E-4999", 1e-9),
        },
        U',');
}

TEST(ReadNumberRange, LargestDoubleAndBeyond) {
    // The largest double is (2^54-2)·2^970 and the next step would be 2^54·2^970, so this integer
    // lies exactly between them. One less rounds down to the largest double, even with 6000 nines
    // after the comma.
    const std::string roundingBoundary = timesPower("18014398509481983", 2, 970);  // (2^54-1)·2^970
    checkAll(
        {
            number("1,7976931348623157E308", 0x1.fffffffffffffp+1023),
            number("-1,7976931348623157E308", -0x1.fffffffffffffp+1023),
            number("1,797693134862315807937E308", 0x1.fffffffffffffp+1023),
            overflow("1,797693134862315807938E308"),
            overflow("-1,797693134862315807938E308"),
            overflow("1,8E308"),
            number(lessOne(roundingBoundary), 0x1.fffffffffffffp+1023),
            number(lessOne(roundingBoundary) + "," + repeated('9', 6000), 0x1.fffffffffffffp+1023),
            overflow(roundingBoundary),  // halfway: ties to the even neighbour, infinity
            overflow(roundingBoundary + "," + repeated('0', 6000)),
        },
        U',');
}

// The reader fails in two ways: a value that fits the extended format but not a double is an
// overflow, while one beyond the extended format counts as not a number. This test pins the border
// between the two.
TEST(ReadNumberRange, ExtendedRangeBoundary) {
    // Halfway between the largest extended value, (2^65-2)·2^16319, and 2^16384.
    const std::string roundingBoundary = timesPower("36893488147419103231", 2, 16319);  // (2^65-1)·2^16319
    // The rows ending in E4999 have the same value as the boundary or one less: its 4933 digits
    // behind 66 zeros make 4999 places after the comma, which the exponent undoes. The 100
    // trailing zeros add nothing.
    checkAll(
        {
            overflow("1,18973149535723176502E4932"),  // the largest extended
            overflow("1,18973149535723176505E4932"),
            overflow("-1,18973149535723176505E4932"),
            notANumber("1,18973149535723176506E4932"),
            notANumber("-1,18973149535723176506E4932"),
            notANumber("1E4933"),
            overflow("1E4932"),
            overflow(lessOne(roundingBoundary)),
            notANumber(roundingBoundary),
            notANumber("1" + repeated('0', 5000)),
            // Halfway above the largest value ties to infinity; the digits past
            // the 5000 kept ones still decide on either side of it.
            notANumber("-" + roundingBoundary),
            notANumber(roundingBoundary + "," + repeated('0', 6000)),
            notANumber(roundingBoundary + "," + repeated('0', 6000) + "1"),
            overflow(lessOne(roundingBoundary) + "," + repeated('9', 6000)),
            overflow("-" + lessOne(roundingBoundary) + "," + repeated('9', 6000)),
            notANumber(withExponent(roundingBoundary)),
            overflow(withExponent(lessOne(roundingBoundary))),
            notANumber("0," + repeated('0', 66) + roundingBoundary + repeated('0', 100) + "E4999"),
            overflow("0," + repeated('0', 66) + lessOne(roundingBoundary) + repeated('0', 100) + "E4999"),
        },
        U',');
}

// Beyond the double range but within the extended one: an overflow when stored.
TEST(ReadNumberRange, BetweenTheDoubleAndExtendedRanges) {
    const std::string largestExtended = timesPower("18446744073709551615", 2, 16320);  // (2^64-1)·2^16320
    // The number of digits does not settle the outcome: 10^4932 and 4933 nines are equally long,
    // yet the first is within the extended range and the second beyond it.
    checkAll(
        {
            overflow("-1e+309"),
            overflow("1e4932"),
            overflow("1,2E4000"),
            overflow("-9,99E4931"),
            overflow("0," + repeated('0', 4000) + "1E4999"),
            overflow("1" + repeated('0', 4932)),  // 10^4932, as many digits as the largest extended
            overflow(largestExtended),
            overflow(withExponent(largestExtended)),
            notANumber(repeated('9', 4933)),
        },
        U',');
}

// Values too small for a double are no failure: they round to the nearest subnormal or to zero,
// and a negative one keeps its sign as -0.0.
TEST(ReadNumberRange, SubnormalsAndValuesRoundingToZero) {
    // 2^-1075 equals 5^1075 / 10^1075, so the digits of this power, moved 1075 places behind the
    // comma, write it exactly.
    const std::string fiveTo1075 = timesPower("1", 5, 1075);
    // 5^1075 has 752 digits, and 323 zeros before them fill the 1075 places. The value is half the
    // smallest double, a tie that goes to zero; one more non-zero digit at the end tips it up to
    // the smallest double.
    const std::string halfSmallest = "0," + repeated('0', 323) + fiveTo1075;  // 2^-1075
    // 5322 zeros are the 323 from above plus 4999, which E4999 takes back, so the tie must be
    // recognised after the shift too.
    const std::string halfSmallestShifted = "0," + repeated('0', 5322) + fiveTo1075;  // ×10^-4999
    checkAll(
        {
            number("2,2250738585072014E-308", 0x1p-1022),
            number("2,2250738585072011E-308", 0x0.fffffffffffffp-1022),
            number("4,9406564584124654E-324", 0x0.0000000000001p-1022),
            number("-4,9406564584124654E-324", -0x0.0000000000001p-1022),
            number("7,4109846876186982E-324", 0x0.0000000000002p-1022),  // 1.5 smallest: to even
            number("2,4703282292062328E-324", 0x0.0000000000001p-1022),
            number("2,4703282292062327E-324", 0.0),
            number("-2,4703282292062327E-324", -0.0),
            number(halfSmallest, 0.0),
            number("-" + halfSmallest, -0.0),
            number(halfSmallest + repeated('0', 6000) + "1", 0x0.0000000000001p-1022),
            number(halfSmallestShifted + "E4999", 0.0),
            number(halfSmallestShifted + "1E4999", 0x0.0000000000001p-1022),
            number("1E-400", 0.0),
            number("-1E-400", -0.0),
            number("0," + repeated('0', 400) + "1", 0.0),
        },
        U',');
}

TEST(ReadNumberDigits, LongMantissasRoundCorrectly) {
    // Covers mantissas far longer than a double can hold. In the tie rows, 9007199254740995 is
    // 2^53 + 3, halfway between 2^53 + 2 and 2^53 + 4, and goes up to the latter because its last
    // bit is even.
    checkAll(
        {
            number("0," + repeated('3', 1000), 0x1.5555555555555p-2),
            number(repeated('9', 1000) + "E-700", 0x1.7e43c8800759cp+996),
            number("1" + repeated('0', 1000) + "E-1000", 1.0),
            number("0," + repeated('0', 330) + "1E330", 0x1.999999999999ap-4),
            number(repeated('0', 2000) + "120", 120.0),
            number("120," + repeated('0', 2000), 120.0),
            // 2^53 + 1 lies halfway between two doubles: ties go to the even one,
            // and any non-zero digit, however far out, decides upwards.
            number("9007199254740993", 0x1p53),
            number("9007199254740995", 0x1.0000000000002p53),
            number("9007199254740993," + repeated('0', 6000), 0x1p53),
            number("9007199254740993," + repeated('0', 4000) + "1", 0x1.0000000000001p53),
            number("9007199254740993," + repeated('0', 6000) + "1", 0x1.0000000000001p53),
            number("9007199254740992," + repeated('9', 6000), 0x1p53),  // just below halfway
        },
        U',');
}

// Length alone must not decide: a million zeros before or after the digits change nothing, while a
// million ones are an integer beyond the extended range. A wrong character after a million zeros
// must still be found.
TEST(ReadNumberDigits, MegabyteTexts) {
    const std::size_t megabyte = 1 << 20;
    checkAll(
        {
            number("0," + repeated('1', megabyte), 0x1.c71c71c71c71cp-4),
            number("0," + repeated('0', megabyte) + "1", 0.0),
            number(repeated('0', megabyte) + "1", 1.0),
            number("1," + repeated('0', megabyte), 1.0),
            number("9007199254740993," + repeated('0', megabyte) + "1", 0x1.0000000000001p53),
            number(repeated('0', megabyte), 0.0),
            number("-0," + repeated('0', megabyte) + "E4999", -0.0),
            notANumber(repeated('1', megabyte)),
            notANumber(repeated('0', megabyte) + "x"),
        },
        U',');
}

TEST(ReadNumberFailure, TextsAreExact) {
    // Returns text() rather than what(), so that a zero byte inside the message is kept and
    // compared.
    const auto messageOf = [](const std::string& text) -> std::string {
        try {
            rtl::readNumber(text, U',');
        } catch (const rtl::Failure& failure) {
            return failure.text();
        }
        // Reached only if the text was read as a number; it matches none of the expected messages,
        // so the comparison fails.
        return "no failure";
    };
    EXPECT_EQ(messageOf("abc"), "'abc' ist kein gültiger Gleitkommawert");
    EXPECT_EQ(messageOf(""), "'' ist kein gültiger Gleitkommawert");
    // The lengths are given because a plain literal would end at the zero byte. The second is 39
    // bytes, with "ü" counting as two. The literals are split so that the 2 does not become part
    // of the octal escape.
    EXPECT_EQ(messageOf(std::string("1\0" "2", 3)), std::string("'1\0" "2' ist kein gültiger Gleitkommawert", 39));
    EXPECT_EQ(messageOf(" 12 3 "), "' 12 3 ' ist kein gültiger Gleitkommawert");
    EXPECT_EQ(messageOf("Größe 😀"), "'Größe 😀' ist kein gültiger Gleitkommawert");
    // Percent signs must come through unchanged, so the entered text must not be used as a format.
    EXPECT_EQ(messageOf("%s%n%d"), "'%s%n%d' ist kein gültiger Gleitkommawert");
    // Too many exponent digits here and too large a value in the next row give the same message.
    // An overflow, as in the last row, has its own message, which does not quote the text.
    EXPECT_EQ(messageOf("1E5000"), "'1E5000' ist kein gültiger Gleitkommawert");
    EXPECT_EQ(messageOf("1E4933"), "'1E4933' ist kein gültiger Gleitkommawert");
    EXPECT_EQ(messageOf("1E400"), "Gleitkommaüberlauf");
}

}  // namespace

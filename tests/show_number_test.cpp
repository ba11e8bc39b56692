// Showing a number: fixed-point and exponent texts, the two rounding steps,
// and the exact digit conversion behind them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "rtl/show_digits.h"
#include "rtl/show_number.h"
#include "tests/extended_values.h"

namespace {

using rtl::DecimalDigits;
using rtl::Extended;
using rtl::Separator;
namespace x87 = rtl::x87;
using test::exactly;
using test::integerBit;
using test::nextAwayFromZero;
using test::nearest;
using test::nextTowardZero;

constexpr Separator comma = U',';
constexpr Separator point = U'.';
constexpr Separator arabic = U'\u066B';  // two bytes in UTF-8
constexpr Separator keySymbol = U'\u2396';  // three bytes in UTF-8

constexpr double doubleMax = std::numeric_limits<double>::max();
const Extended extendedMax = std::numeric_limits<Extended>::max();

// In the tables, a plain literal such as 2.675 is the stored double, widened
// exactly; nearest("2.675") is the nearest extended value.
struct Shown {
    Extended value;
    int decimals;
    Separator separator;
    const char* expected;
};

void expectShown(const std::vector<Shown>& table) {
    for (const Shown& row : table) {
        SCOPED_TRACE(testing::Message() << "value " << static_cast<double>(row.value) << ", decimals "
                                        << row.decimals);
        EXPECT_EQ(rtl::showNumber(row.value, row.decimals, row.separator), row.expected);
    }
}

TEST(ShowNumber, TypicalResults) {
    expectShown({
        {400, 0, comma, "400"},
        {800, 0, comma, "800"},
        {480, 0, comma, "480"},
        {320, 0, comma, "320"},
        {1.25, 0, comma, "1"},
        {-200, 0, comma, "-200"},
        {999999, 0, comma, "999999"},
        {0, 0, comma, "0"},
        {82.65, 2, comma, "82,65"},
        {82.6, 2, comma, "82,60"},
        {7, 2, comma, "7,00"},
        {-200, 2, comma, "-200,00"},
        {0.1, 2, comma, "0,10"},
        {0.09, 2, comma, "0,09"},
        {100, 2, comma, "100,00"},
    });
}

TEST(ShowNumber, HalvesGoAwayFromZero) {
    expectShown({
        {62.5, 0, comma, "63"},
        {-62.5, 0, comma, "-63"},
        {-0.5, 0, comma, "-1"},
        {0.5, 0, comma, "1"},
        {2.5, 0, comma, "3"},
        {0.125, 2, comma, "0,13"},
        {-0.125, 2, comma, "-0,13"},
        {0.375, 2, comma, "0,38"},
        {0.005, 2, comma, "0,01"},  // stored just above the half
        {-0.005, 2, comma, "-0,01"},
        {2.675, 2, comma, "2,67"},  // stored as 2.67499999999999982…
        {1.005, 2, comma, "1,00"},  // stored as 1.00499999999999989…
        {0.995, 2, comma, "0,99"},  // stored as 0.99499999999999999…
        {nearest("2.675"), 2, comma, "2,68"},  // the extended value is within 10^-19 of the half
        {0.999, 2, comma, "1,00"},
        {nearest("9.995"), 2, comma, "10,00"},
    });
}

// The value is taken to 18 significant digits before the shown rounding, so a
// value a few units of the 20th digit below a half rounds as the half does;
// one a unit of the 18th digit below it does not.
TEST(ShowNumber, EighteenDigitsDecideTheHalf) {
    expectShown({
        {nextTowardZero(nearest("0.125")), 2, comma, "0,13"},  // 0.124999999999999999993…
        {-nextTowardZero(nearest("0.125")), 2, comma, "-0,13"},
        {nearest("0.125") - nearest("1e-18"), 2, comma, "0,12"},  // 0.124999999999999999 at 18 digits
        {nextTowardZero(nearest("62.5")), 0, comma, "63"},  // 62.4999999999999999965…
        {nearest("62.5") - nearest("1e-16"), 0, comma, "62"},
        {nextTowardZero(nearest("1234567890.5")), 0, comma, "1234567891"},  // …890.49999999988…
        {nearest("1234567890.5") - nearest("1e-8"), 0, comma, "1234567890"},
    });
}

// Rounding stops at the 10th significant digit; shown decimals after it are zeros.
TEST(ShowNumber, TenSignificantDigits) {
    expectShown({
        {123456789.25, 2, comma, "123456789,30"},
        {123456789.24, 2, comma, "123456789,20"},
        {-123456789.25, 2, comma, "-123456789,30"},
        {1234567890, 0, comma, "1234567890"},
        {1234567890, 2, comma, "1234567890,00"},
        {1234567890.45, 2, comma, "1234567890,00"},
        {1234567890.55, 2, comma, "1234567891,00"},
        {1234567890.5, 0, comma, "1234567891"},
        {999999999.996, 2, comma, "1000000000,00"},
        {9999999999.4, 2, comma, "9999999999,00"},
        {0.123456789012, 2, comma, "0,12"},
    });
}

// From 10^10 on, after rounding, the text is a mantissa and a power of ten.
TEST(ShowNumber, ExponentFormFromTenDigitsOn) {
    expectShown({
        {9999999999.4, 0, comma, "9999999999"},
        {9999999999.5, 0, comma, "1E10"},
        {9999999999.6, 0, comma, "1E10"},
        {-9999999999.5, 0, comma, "-1E10"},
        {9999999999.996, 2, comma, "1E10"},
        {1e10, 0, comma, "1E10"},
        {1e10, 2, comma, "1E10"},
        {12345678901.0, 0, comma, "1,23456789E10"},  // 1234567890 without its trailing zero
        {1.2345678901e10, 2, comma, "1,23456789E10"},
        {-12345678901.0, 0, comma, "-1,23456789E10"},
        {12345678951.0, 0, comma, "1,234567895E10"},
        {12345678949.0, 0, comma, "1,234567895E10"},
        {25000000000.0, 0, comma, "2,5E10"},
        {99999999995.0, 0, comma, "1E11"},
        {nearest("123456789012345678.0"), 0, point, "1.23456789E17"},
    });
}

TEST(ShowNumber, ValuesRoundingToZeroShowNoSign) {
    expectShown({
        {-0.0, 0, comma, "0"},
        {-0.0, 2, comma, "0,00"},
        {-0.004, 2, comma, "0,00"},
        {-0.4, 0, comma, "0"},
        {-0.49, 0, comma, "0"},
        {-0.49999999, 0, comma, "0"},
        {-1e-300, 2, comma, "0,00"},
    });
}

TEST(ShowNumber, LargestAndSmallestValues) {
    expectShown({
        {doubleMax, 0, comma, "1,797693135E308"},
        {-doubleMax, 2, comma, "-1,797693135E308"},
        {2 * static_cast<Extended>(doubleMax), 0, comma, "3,59538627E308"},
        {nearest("1e4000"), 0, comma, "1E4000"},
        {extendedMax, 2, comma, "1,189731495E4932"},
        {-extendedMax, 0, comma, "-1,189731495E4932"},
        {0.0049, 2, comma, "0,00"},
        {1e-300, 0, comma, "0"},
        {std::numeric_limits<double>::denorm_min(), 2, comma, "0,00"},
        {std::numeric_limits<Extended>::denorm_min(), 0, comma, "0"},
        {nearest("1e-4000"), 2, comma, "0,00"},
    });
}

TEST(ShowNumber, SeparatorIsWrittenAsUtf8) {
    expectShown({
        {82.65, 2, point, "82.65"},
        {82.65, 2, comma, "82,65"},
        {82.65, 2, arabic, "82\u066B65"},
        {-0.125, 2, keySymbol, "-0\u239613"},
        {12345678901.0, 0, arabic, "1\u066B23456789E10"},
        {12345678901.0, 0, keySymbol, "1\u239623456789E10"},
        {400, 0, keySymbol, "400"},
        {1e10, 0, keySymbol, "1E10"},
    });
}

TEST(ShowNumber, NonFiniteValues) {
    const Extended infinity = std::numeric_limits<Extended>::infinity();
    expectShown({
        {infinity, 2, comma, "INF"},
        {-infinity, 0, comma, "-INF"},
        {std::numeric_limits<Extended>::quiet_NaN(), 2, comma, "NAN"},
    });
}

struct Rounded {
    Extended value;
    int significant;
    Extended expected;
};

void expectRounded(const std::vector<Rounded>& table) {
    for (const Rounded& row : table) {
        SCOPED_TRACE(testing::Message() << "value " << static_cast<double>(row.value) << ", significant "
                                        << row.significant);
        EXPECT_EQ(rtl::roundToSignificant(row.value, row.significant), row.expected);
    }
}

TEST(RoundToSignificant, TakesTheValueToShownDigits) {
    const std::vector<Rounded> table = {
        {3.0000000000000004, 10, 3},
        {1.25, 10, nearest("1.25")},
        {2.675, 3, nearest("2.67")},
        {nearest("2.675"), 3, nearest("2.68")},
        {62.5, 2, 63},
        {-62.5, 2, -63},
        {nextTowardZero(nearest("0.125")), 2, nearest("0.13")},
        {nearest("0.125") - nearest("1e-18"), 2, nearest("0.12")},
        {123456789.25, 10, nearest("123456789.3")},
        {9999999999.6, 10, nearest("1e10")},
        {Extended{1} / 3, 18, nearest("0.333333333333333333")},
        {Extended{1} / 3, 25, nearest("0.333333333333333333")},  // never more than 18 digits
        {doubleMax, 10, nearest("1.797693135e308")},
        {nearest("1e-4000") / 3, 10, nearest("3.333333333e-4001")},
        {exactly(0x1p-16382L), 10, nearest("3.362103143e-4932")},  // the smallest normal value rounds to a subnormal
        {-0.0, 10, -0.0},
    };
    expectRounded(table);
}

// The rounded digits are read back to the nearest extended value, not to a
// double: the expected values are the exact nearest ones, as hex literals.
TEST(RoundToSignificant, ReadsBackWithFullExtendedPrecision) {
    expectRounded({
        {nearest("3.00000000000000001"), 18, exactly(0x1.800000000000005cp+1L)},  // a double would give 3
        {nearest("3.0000000001"), 11, exactly(0x1.8000000036f9bfb4p+1L)},
        {nearest("3.0000000001"), 10, 3},
        {nearest("1.23456789012345678e4000"), 18, exactly(0x1.02ec951b76b07114p+13288L)},
        {-nearest("1.23456789012345678e-4000"), 18, exactly(-0x1.81c72356e89b71c2p-13288L)},
        {nearest("6.54e26"), 2, exactly(0x1.0cd56d4d8a29ad64p+89L)},  // 6.5e26 is halfway: to the even neighbour below
        {nearest("3.1e27"), 1, exactly(0x1.363156bbee3016d8p+91L)},   // 3e27 is halfway: to the even neighbour above
        {-nearest("3.1e27"), 1, exactly(-0x1.363156bbee3016d8p+91L)},
        {nextTowardZero(extendedMax), 18, exactly(0x1.ffffffffffffff62p+16383L)},
        {extendedMax, 18, std::numeric_limits<Extended>::infinity()},  // 1.18973149535723177E4932
    });
}

TEST(RoundToSignificant, SubnormalResults) {
    const Extended smallest = std::numeric_limits<Extended>::denorm_min();
    expectRounded({
        {exactly(0x7e2b59226p-16445L), 18, exactly(0x7e2b59226p-16445L)},  // 1.23456789014018835E-4940
        {exactly(0x7e2b59226p-16445L), 3, exactly(0x7db3d7440p-16445L)},   // 1.23E-4940
        {exactly(-0x7e2b59226p-16445L), 3, exactly(-0x7db3d7440p-16445L)},
        {smallest, 1, smallest},                         // 4E-4951
        {smallest, 18, smallest},
        // The largest subnormal's 18 digits, 3.36210314311209351E-4932, lie ten
        // units above the smallest normal value.
        {nextTowardZero(std::numeric_limits<Extended>::min()), 18, exactly(0x1.0000000000000014p-16382L)},
    });
}

TEST(RoundToSignificant, CountsHitsWithoutSpuriousExtraHit) {
    EXPECT_EQ(rtl::ceil(rtl::roundToSignificant(3.0000000000000004, 10)), 3);
    EXPECT_EQ(rtl::ceil(rtl::roundToSignificant(3.000000001, 10)), 4);
}

TEST(RoundToSignificant, BeyondTheRangeAndNonFinite) {
    const Extended infinity = std::numeric_limits<Extended>::infinity();
    EXPECT_EQ(rtl::roundToSignificant(extendedMax, 2), infinity);  // 1.2E4932
    EXPECT_EQ(rtl::roundToSignificant(-extendedMax, 2), -infinity);
    EXPECT_EQ(rtl::roundToSignificant(extendedMax, 10), nearest("1.189731495e4932"));
    EXPECT_EQ(rtl::roundToSignificant(infinity, 10), infinity);
    EXPECT_TRUE(rtl::isNan(rtl::roundToSignificant(std::numeric_limits<Extended>::quiet_NaN(), 10)));
}

// "d.ddddddddddddddddde±x", for readable comparisons.
std::string scientific(const DecimalDigits& number) {
    std::string text = number.negative ? "-" : "";
    text += number.digits[0];
    text += '.';
    text.append(number.digits.begin() + 1, number.digits.end());
    return text + "e" + std::to_string(number.exponent);
}

struct Converted {
    Extended value;
    const char* expected;
};

TEST(DecimalDigits, TiesAtTheEighteenthDigitGoToEven) {
    const std::vector<Converted> table = {
        {nearest("1234567890123456785.0"), "1.23456789012345678e18"},
        {nearest("1234567890123456775.0"), "1.23456789012345678e18"},
        {nearest("1234567890123456795.0"), "1.23456789012345680e18"},
        {nearest("9999999999999999995.0"), "1.00000000000000000e19"},
        {nearest("18446744073709551615.0"), "1.84467440737095516e19"},  // 2^64 - 1, 20 digits
        {nearest("0.125"), "1.25000000000000000e-1"},
    };
    for (const Converted& row : table) {
        EXPECT_EQ(scientific(rtl::decimalDigits(row.value)), row.expected);
    }
}

// The library's correctly rounded conversion of the same value, taken where
// long double holds every extended value exactly (the x87's or quadruple).
// Whether the library prints a long double with all its digits: the
// WebAssembly build's goes through double.
bool libraryPrintsLongDoubleWhole() {
    char text[40];
    std::snprintf(text, sizeof text, "%.20Le", 1 + 0x1p-60L);
    return std::string(text) != "1.00000000000000000000e+00";
}

std::string libraryScientific(Extended value) {
    const x87::Fields f = x87::fieldsOf(value);
    const int biased = std::max(f.signAndExponent & x87::exponentMask, 1);
    const long double magnitude =
        std::ldexp(static_cast<long double>(f.significand), biased - x87::exponentBias - (x87::significandBits - 1));
    char text[40];
    std::snprintf(text, sizeof text, "%.17Le", (f.signAndExponent & x87::signMask) ? -magnitude : magnitude);
    const std::string printed = text;
    const std::size_t e = printed.find('e');
    return printed.substr(0, e + 1) + std::to_string(std::stoi(printed.substr(e + 1)));
}

// Both exact paths, the short one in 128-bit integers and the long one in big
// integers, must agree digit for digit with the library across the whole
// range: the short one's edges, plain random values, and random bits at every
// exponent, subnormals included.
TEST(DecimalDigits, ExactPathsAgreeWithTheLibrary) {
    if (std::numeric_limits<long double>::digits < x87::significandBits) GTEST_SKIP() << "no wide long double";
    if (!libraryPrintsLongDoubleWhole()) GTEST_SKIP() << "the library prints long double through double";
    std::vector<Extended> values = {
        nearest("0.1"), nearest("0.3"), nearest("1e18"), nearest("1e19"), 82.65, 2.675, Extended{1} / 3, 0.5, 1,
        exactly(0x1p64L), exactly(0x1p63L), exactly(0x1p-60L), exactly(0x1p-61L), exactly(0x1p-62L), exactly(0x1p-63L),
        exactly(0x1.fffffffffffffffep-61L), std::numeric_limits<Extended>::max(), std::numeric_limits<Extended>::min(),
        std::numeric_limits<Extended>::denorm_min(), nearest("1e4932"), nearest("1e-4950"), nearest("1e308"),
    };
    for (std::size_t i = 0, n = values.size(); i < n; ++i) {
        values.push_back(nextTowardZero(values[i]));
        if (values[i] != std::numeric_limits<Extended>::max()) values.push_back(nextAwayFromZero(values[i]));
    }
    std::mt19937_64 random(20240601);
    const auto randomValue = [&](int lowestBiased, int biasedRange) {
        const std::uint64_t significand = random() | integerBit;
        const auto biased = static_cast<std::uint16_t>(lowestBiased + static_cast<int>(random() % biasedRange));
        return x87::fromFields(significand, static_cast<std::uint16_t>(biased | (random() % 2 ? x87::signMask : 0)));
    };
    for (int i = 0; i < 100000; ++i) {
        const Extended value = randomValue(x87::exponentBias - 132, 200);  // 2^-132 to 2^68
        values.push_back(value);
        values.push_back(static_cast<double>(value));
    }
    for (int i = 0; i < 2000; ++i) values.push_back(randomValue(1, 2 * x87::exponentBias));
    for (int i = 0; i < 200; ++i) values.push_back(x87::fromFields((random() >> 1) >> (random() % 63), 0));
    for (const Extended value : values) {
        if (value == 0) continue;
        ASSERT_EQ(scientific(rtl::decimalDigits(value)), libraryScientific(value)) << "value " << test::bits(value);
    }
}

TEST(DecimalDigits, RoundingAtADigit) {
    struct Case {
        Extended value;
        int kept;
        const char* expected;
    };
    const std::vector<Case> table = {
        {nearest("1234.5"), 4, "1.23500000000000000e3"},
        {-nearest("9.996"), 3, "-1.00000000000000000e1"},
        {nearest("0.5"), 0, "1.00000000000000000e0"},
        {nearest("0.49"), 0, "0.00000000000000000e0"},
        {nearest("0.9"), -1, "0.00000000000000000e0"},
        {Extended{1} / 3, 18, "3.33333333333333333e-1"},
    };
    for (const Case& row : table) {
        DecimalDigits number = rtl::decimalDigits(row.value);
        rtl::roundToDigits(number, row.kept);
        EXPECT_EQ(scientific(number), row.expected) << "kept " << row.kept;
    }
}

}  // namespace

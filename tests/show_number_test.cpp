// Showing a number: fixed-point and exponent texts, the two rounding steps,
// and the exact digit conversion behind them.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "rtl/show_digits.h"
#include "rtl/show_number.h"

namespace {

using rtl::DecimalDigits;
using rtl::Extended;
using rtl::Separator;

constexpr Separator comma = U',';
constexpr Separator point = U'.';
constexpr Separator arabic = U'\u066B';  // two bytes in UTF-8
constexpr Separator keySymbol = U'\u2396';  // three bytes in UTF-8

constexpr double doubleMax = std::numeric_limits<double>::max();
constexpr Extended extendedMax = std::numeric_limits<Extended>::max();

// In the tables, a plain literal such as 2.675 is the stored double, widened
// exactly; a literal with the L suffix is the nearest extended value.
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
        {2.675L, 2, comma, "2,68"},  // the extended value is within 10^-19 of the half
        {0.999, 2, comma, "1,00"},
        {9.995L, 2, comma, "10,00"},
    });
}

// The value is taken to 18 significant digits before the shown rounding, so a
// value a few units of the 20th digit below a half rounds as the half does;
// one a unit of the 18th digit below it does not.
TEST(ShowNumber, EighteenDigitsDecideTheHalf) {
    expectShown({
        {std::nextafter(0.125L, 0.0L), 2, comma, "0,13"},  // 0.124999999999999999993…
        {-std::nextafter(0.125L, 0.0L), 2, comma, "-0,13"},
        {0.125L - 1e-18L, 2, comma, "0,12"},  // 0.124999999999999999 at 18 digits
        {std::nextafter(62.5L, 0.0L), 0, comma, "63"},  // 62.4999999999999999965…
        {62.5L - 1e-16L, 0, comma, "62"},
        {std::nextafter(1234567890.5L, 0.0L), 0, comma, "1234567891"},  // …890.49999999988…
        {1234567890.5L - 1e-8L, 0, comma, "1234567890"},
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
        {12345678901, 0, comma, "1,23456789E10"},  // 1234567890 without its trailing zero
        {1.2345678901e10, 2, comma, "1,23456789E10"},
        {-12345678901, 0, comma, "-1,23456789E10"},
        {12345678951, 0, comma, "1,234567895E10"},
        {12345678949, 0, comma, "1,234567895E10"},
        {25000000000, 0, comma, "2,5E10"},
        {99999999995, 0, comma, "1E11"},
        {123456789012345678.0L, 0, point, "1.23456789E17"},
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
        {1e4000L, 0, comma, "1E4000"},
        {extendedMax, 2, comma, "1,189731495E4932"},
        {-extendedMax, 0, comma, "-1,189731495E4932"},
        {0.0049, 2, comma, "0,00"},
        {1e-300, 0, comma, "0"},
        {std::numeric_limits<double>::denorm_min(), 2, comma, "0,00"},
        {std::numeric_limits<Extended>::denorm_min(), 0, comma, "0"},
        {1e-4000L, 2, comma, "0,00"},
    });
}

TEST(ShowNumber, SeparatorIsWrittenAsUtf8) {
    expectShown({
        {82.65, 2, point, "82.65"},
        {82.65, 2, comma, "82,65"},
        {82.65, 2, arabic, "82\u066B65"},
        {-0.125, 2, keySymbol, "-0\u239613"},
        {12345678901, 0, arabic, "1\u066B23456789E10"},
        {12345678901, 0, keySymbol, "1\u239623456789E10"},
        {400, 0, keySymbol, "400"},
        {1e10, 0, keySymbol, "1E10"},
    });
}

TEST(ShowNumber, NonFiniteValues) {
    constexpr Extended infinity = std::numeric_limits<Extended>::infinity();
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
        {1.25, 10, 1.25L},
        {2.675, 3, 2.67L},
        {2.675L, 3, 2.68L},
        {62.5, 2, 63},
        {-62.5, 2, -63},
        {std::nextafter(0.125L, 0.0L), 2, 0.13L},
        {0.125L - 1e-18L, 2, 0.12L},
        {123456789.25, 10, 123456789.3L},
        {9999999999.6, 10, 1e10L},
        {1.0L / 3, 18, 0.333333333333333333L},
        {1.0L / 3, 25, 0.333333333333333333L},  // never more than 18 digits
        {doubleMax, 10, 1.797693135e308L},
        {1e-4000L / 3, 10, 3.333333333e-4001L},
        {0x1p-16382L, 10, 3.362103143e-4932L},  // the smallest normal value rounds to a subnormal
        {-0.0, 10, -0.0},
    };
    expectRounded(table);
}

// The rounded digits are read back to the nearest extended value, not to a
// double: the expected values are the exact nearest ones, as hex literals.
TEST(RoundToSignificant, ReadsBackWithFullExtendedPrecision) {
    expectRounded({
        {3.00000000000000001L, 18, 0x1.800000000000005cp+1L},  // a double would give 3
        {3.0000000001L, 11, 0x1.8000000036f9bfb4p+1L},
        {3.0000000001L, 10, 3},
        {1.23456789012345678e4000L, 18, 0x1.02ec951b76b07114p+13288L},
        {-1.23456789012345678e-4000L, 18, -0x1.81c72356e89b71c2p-13288L},
        {6.54e26L, 2, 0x1.0cd56d4d8a29ad64p+89L},  // 6.5e26 is halfway: to the even neighbour below
        {3.1e27L, 1, 0x1.363156bbee3016d8p+91L},   // 3e27 is halfway: to the even neighbour above
        {-3.1e27L, 1, -0x1.363156bbee3016d8p+91L},
        {std::nextafter(extendedMax, 0.0L), 18, 0x1.ffffffffffffff62p+16383L},
        {extendedMax, 18, std::numeric_limits<Extended>::infinity()},  // 1.18973149535723177E4932
    });
}

TEST(RoundToSignificant, SubnormalResults) {
    constexpr Extended smallest = std::numeric_limits<Extended>::denorm_min();
    expectRounded({
        {0x7e2b59226p-16445L, 18, 0x7e2b59226p-16445L},  // 1.23456789014018835E-4940
        {0x7e2b59226p-16445L, 3, 0x7db3d7440p-16445L},   // 1.23E-4940
        {-0x7e2b59226p-16445L, 3, -0x7db3d7440p-16445L},
        {smallest, 1, smallest},                         // 4E-4951
        {smallest, 18, smallest},
        // The largest subnormal's 18 digits, 3.36210314311209351E-4932, lie ten
        // units above the smallest normal value.
        {std::nextafter(LDBL_MIN, 0.0L), 18, 0x1.0000000000000014p-16382L},
    });
}

TEST(RoundToSignificant, CountsHitsWithoutSpuriousExtraHit) {
    EXPECT_EQ(std::ceil(rtl::roundToSignificant(3.0000000000000004, 10)), 3);
    EXPECT_EQ(std::ceil(rtl::roundToSignificant(3.000000001, 10)), 4);
}

TEST(RoundToSignificant, BeyondTheRangeAndNonFinite) {
    constexpr Extended infinity = std::numeric_limits<Extended>::infinity();
    EXPECT_EQ(rtl::roundToSignificant(extendedMax, 2), infinity);  // 1.2E4932
    EXPECT_EQ(rtl::roundToSignificant(-extendedMax, 2), -infinity);
    EXPECT_EQ(rtl::roundToSignificant(extendedMax, 10), 1.189731495e4932L);
    EXPECT_EQ(rtl::roundToSignificant(infinity, 10), infinity);
    EXPECT_TRUE(std::isnan(rtl::roundToSignificant(std::numeric_limits<Extended>::quiet_NaN(), 10)));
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
        {1234567890123456785.0L, "1.23456789012345678e18"},
        {1234567890123456775.0L, "1.23456789012345678e18"},
        {1234567890123456795.0L, "1.23456789012345680e18"},
        {9999999999999999995.0L, "1.00000000000000000e19"},
        {18446744073709551615.0L, "1.84467440737095516e19"},  // 2^64 - 1, 20 digits
        {0.125L, "1.25000000000000000e-1"},
    };
    for (const Converted& row : table) {
        EXPECT_EQ(scientific(rtl::decimalDigits(row.value)), row.expected);
    }
}

// The exact integer path must agree digit for digit with the library's
// conversion, across its whole range and just outside it.
TEST(DecimalDigits, ExactPathAgreesWithTheLibrary) {
    std::vector<Extended> values = {
        0.1L, 0.3L, 1e18L, 1e19L, 82.65, 2.675, 1.0L / 3, 0.5L, 1,
        std::ldexp(1.0L, 64), std::ldexp(1.0L, 63), std::ldexp(1.0L, -60), std::ldexp(1.0L, -61),
        std::ldexp(1.0L, -62), std::ldexp(1.0L, -63), std::ldexp(0xFFFFFFFFFFFFFFFFULL * 1.0L, -124),
    };
    for (std::size_t i = 0, n = values.size(); i < n; ++i) {
        values.push_back(std::nextafter(values[i], 0.0L));
        values.push_back(std::nextafter(values[i], HUGE_VALL));
    }
    std::mt19937_64 random(20240601);
    for (int i = 0; i < 100000; ++i) {
        const auto significand = static_cast<Extended>(random() | (std::uint64_t{1} << 63));
        const int exponent = static_cast<int>(random() % 200) - 195;  // 2^-132 to 2^68
        const Extended value = std::ldexp(significand, exponent);
        values.push_back(i % 2 ? value : -value);
        values.push_back(static_cast<double>(value));
    }
    for (const Extended value : values) {
        ASSERT_EQ(scientific(rtl::decimalDigits(value)), scientific(rtl::decimalDigitsByLibrary(value)))
            << "value " << static_cast<double>(value);
    }
}

TEST(DecimalDigits, RoundingAtADigit) {
    struct Case {
        Extended value;
        int kept;
        const char* expected;
    };
    const std::vector<Case> table = {
        {1234.5L, 4, "1.23500000000000000e3"},
        {-9.996L, 3, "-1.00000000000000000e1"},
        {0.5L, 0, "1.00000000000000000e0"},
        {0.49L, 0, "0.00000000000000000e0"},
        {0.9L, -1, "0.00000000000000000e0"},
        {1.0L / 3, 18, "3.33333333333333333e-1"},
    };
    for (const Case& row : table) {
        DecimalDigits number = rtl::decimalDigits(row.value);
        rtl::roundToDigits(number, row.kept);
        EXPECT_EQ(scientific(number), row.expected) << "kept " << row.kept;
    }
}

}  // namespace

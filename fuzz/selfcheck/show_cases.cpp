// The reference's showing, pinned by hand-made cases.
#include <cmath>
#include <string>
#include <string_view>

#include "expect.h"
#include "finding.h"
#include "reference_show.h"

namespace selfcheck {
namespace {

// One value and the exact bytes of its shown text, with the separator and the text both in UTF-8.
struct ShowCase {
    long double value;
    int decimals;
    std::string_view separator;
    std::string_view text;
};

// About 2.7E-20 below one half, so 18 significant digits already round it to 0.500000000000000000
// and it is then shown as 1. These constants must stay above the tables that use them, as they may
// be initialised at startup in order of definition.
const long double belowHalf = std::nextafter(0.5L, 0.0L);       // 0.5 - 2^-65
const long double belowPoint015 = std::nextafter(0.015L, 0.0L);  // 0.01499999999999999999...
const long double maxExtended = 0x1.fffffffffffffffep+16383L;

// The pair around 12345678905E9 shows why the two steps matter. 12345678904999999995 becomes
// 123456789050000000 at 18 digits, and its eleventh digit 5 then rounds up to 1,234567891E19. The
// one ending in 949 stays at 123456789049999999, whose eleventh digit is 4, and gives
// 1,23456789E19.
const ShowCase showCases[] = {
    // halves away from zero at the last shown decimal
    {62.5L, 0, ",", "63"},
    {-0.5L, 0, ",", "-1"},
    {2.5L, 0, ",", "3"},
    {0.125L, 2, ",", "0,13"},
    {-0.375L, 2, ",", "-0,38"},
    {0.124L, 2, ",", "0,12"},
    // zero and values that round to zero: no sign
    {0.0L, 0, ",", "0"},
    {-0.0L, 2, ",", "0,00"},
    {-0.004L, 2, ",", "0,00"},
    {1e-4000L, 2, ",", "0,00"},
    {0x1p-16445L, 0, ",", "0"},
    // the first step to 18 significant digits decides before the second
    {belowHalf, 0, ",", "1"},
    {belowPoint015, 2, ",", "0,02"},
    {12345678904999999995.0L, 0, ",", "1,234567891E19"},
    {12345678904999999949.0L, 0, ",", "1,23456789E19"},
    // the 10th significant digit comes before the last decimal
    {123456789.25L, 2, ",", "123456789,30"},
    {123456789.125L, 2, ",", "123456789,10"},
    {1234567890.126L, 2, ",", "1234567890,00"},
    {999999999.995L, 2, ",", "1000000000,00"},
    {9999999999.0L, 2, ",", "9999999999,00"},
    {-9999999999.4L, 0, ",", "-9999999999"},
    // exponent form from 10^10 on
    {9999999999.6L, 0, ",", "1E10"},
    {10000000000.0L, 2, ",", "1E10"},
    {12345678901.0L, 0, ",", "1,23456789E10"},
    {-12345678905.0L, 2, ",", "-1,234567891E10"},
    {99999999995.0L, 0, ",", "1E11"},
    {1e300L, 0, ",", "1E300"},
    {maxExtended, 2, ",", "1,189731495E4932"},
    {-maxExtended, 0, ".", "-1.189731495E4932"},
    // other separators
    {0.5L, 2, ".", "0.50"},
    {-1.5L, 2, "\xC2\xB7", "-1\xC2\xB7" "50"},
    {12345678901.0L, 0, "\xF0\x90\x84\x80", "1\xF0\x90\x84\x80" "23456789E10"},
    // not finite
    {HUGE_VALL, 2, ",", "INF"},
    {-HUGE_VALL, 0, ",", "-INF"},
    {NAN, 2, ",", "NAN"},
};

// The expected Decimal field by field; the exponent is the power of ten of the last digit.
struct SignificantCase {
    long double value;
    int significant;
    bool negative;
    std::string_view digits;
    int exponent;
};

// The digits are pinned as they leave the rounding, trailing zeros included: 9999999999.6 at 10
// digits carries into an eleventh digit and keeps exponent 0.
const SignificantCase significantCases[] = {
    {0.125L, 2, false, "13", -2},
    {-0.125L, 1, true, "1", -1},
    {belowHalf, 1, false, "5", -1},
    {belowHalf, 18, false, "500000000000000000", -18},
    {9999999999.6L, 10, false, "10000000000", 0},
    {12345678904999999995.0L, 10, false, "1234567891", 10},
    {1000000000000000005.0L, 18, false, "100000000000000000", 1},  // an exact tie, to even
    {1000000000000000015.0L, 18, false, "100000000000000002", 1},
};

}  // namespace

void checkShowCases() {
    for (const ShowCase& c : showCases) {
        const std::string got = ref::showText(c.value, c.decimals, c.separator);
        if (got == c.text) continue;
        fail("showing " + fuzz::describe(c.value) + " with " + std::to_string(c.decimals) + " decimals: got " +
             fuzz::quoted(got) + ", expected " + fuzz::quoted(c.text));
    }
    // Checks the rounding without the text layout, so a failure here points at the digits and not
    // at the formatting.
    for (const SignificantCase& c : significantCases) {
        const ref::Decimal got = ref::roundToSignificantDigits(c.value, c.significant);
        if (got.negative == c.negative && got.digits == c.digits && got.exponent == c.exponent) continue;
        fail("rounding " + fuzz::describe(c.value) + " to " + std::to_string(c.significant) + " digits: got " +
             (got.negative ? "-" : "") + got.digits + "E" + std::to_string(got.exponent));
    }
}

}  // namespace selfcheck

// The exact rounding of decimals to extended values: ties to even at 64 bits,
// the largest value and beyond, subnormals, and digits far past the last bit.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "rtl/nearest_extended.h"
#include "tests/decimal_digits.h"
#include "tests/extended_values.h"

namespace {

using rtl::Extended;

const Extended infinity = std::numeric_limits<Extended>::infinity();
const Extended smallestSubnormal = std::numeric_limits<Extended>::denorm_min();
const Extended smallestNormal = std::numeric_limits<Extended>::min();
const Extended largestValue = std::numeric_limits<Extended>::max();

// digits × 10^exponent.
struct Decimal {
    // May carry leading or trailing zeros or be empty, and the cases use all three.
    std::string digits;
    long long exponent = 0;
};

using test::bits;
using test::exactly;
using test::nextTowardZero;
using test::sameBits;
using test::timesPower;

// odd × 2^power written exactly: odd × 5^-power × 10^power for a negative power.
Decimal binary(const std::string& odd, int power) {
    // A power of zero or more gives a whole number, which needs no decimal exponent.
    if (power >= 0) return {timesPower(odd, 2, power), 0};
    // Each halving is a multiplication by 5 and a shift by one decimal place: 3 × 2^-1 becomes 15
    // × 10^-1. No digit is lost, so ties written this way are real ties.
    return {timesPower(odd, 5, -power), power};
}

// The decimal plus or minus one unit `places` digits after its last one.
Decimal justAbove(Decimal decimal, int places = 30) {
    // With 3 places, 3 becomes 3001 × 10^-3, which is 3.001. places must be at least 1, as the
    // count of zeros would otherwise wrap round to a huge size.
    decimal.digits += std::string(static_cast<std::size_t>(places - 1), '0') + "1";
    decimal.exponent -= places;
    return decimal;
}

// Subtracts by borrowing: trailing zeros become nines, the last other digit drops by one, and the
// new places are filled with nines. With 3 places, 30 becomes 29999 × 10^-3, which is 29.999. The
// digits must hold one that is not zero, or the search for it runs off the front. A leading 1 may
// turn into a leading 0, which does not change the value.
Decimal justBelow(Decimal decimal, int places = 30) {
    std::string& digits = decimal.digits;
    std::size_t last = digits.size() - 1;
    for (; digits[last] == '0'; --last) digits[last] = '9';
    --digits[last];
    digits += std::string(static_cast<std::size_t>(places), '9');
    decimal.exponent -= places;
    return decimal;
}

struct Case {
    const char* what;
    Decimal decimal;
    Extended expected;
};

// A mismatch is reported with the case's description and does not stop the cases after it.
void expectNearest(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        const Extended got = rtl::nearestExtended(c.decimal.digits, c.decimal.exponent);
        EXPECT_TRUE(sameBits(got, c.expected)) << c.what << ": got " << bits(got) << ", expected " << bits(c.expected);
    }
}

// Zero stays zero even with the exponent 4999, so the exponent alone must not lead to infinity.
TEST(NearestExtended, ExactAndRoundedValues) {
    expectNearest({
        {"one", {"1", 0}, 1},
        {"leading and trailing zeros", {"000125000", -5}, 1.25},
        {"zero", {"000", 4999}, 0},
        {"no digits", {"", 0}, 0},
        {"a tenth", {"1", -1}, exactly(0x1.999999999999999ap-4L)},
        {"just above an integer", {"300000000000000001", -17}, exactly(0x1.800000000000005cp+1L)},
        {"3.0000000001", {"30000000001", -10}, exactly(0x1.8000000036f9bfb4p+1L)},
        {"large exponent", {"123456789012345678", 3983}, exactly(0x1.02ec951b76b07114p+13288L)},
        {"small exponent", {"123456789012345678", -4017}, exactly(0x1.81c72356e89b71c2p-13288L)},
        {"2^64 - 1 needs all 64 bits", {"18446744073709551615", 0}, exactly(0x1.fffffffffffffffep+63L)},
    });
}

// A value halfway between two neighbours goes to the one with an even
// significand; anything beyond the half, however far out, decides.
TEST(NearestExtended, TiesGoToEven) {
    // From 2^64 on, neighbouring values are 2 apart, so 2^64 + 1 lies exactly between two of them
    // and goes down to 2^64, the even one. 2^64 + 3 goes up to 2^64 + 4 for the same reason. A
    // digit 6000 places further out still has to turn the first tie upwards, so digits may not be
    // dropped unseen.
    const Decimal above2To64 = {"18446744073709551617", 0};  // 2^64 + 1
    expectNearest({
        {"2^64 + 1", above2To64, exactly(0x1p+64L)},
        {"2^64 + 3", {"18446744073709551619", 0}, exactly(0x1.0000000000000004p+64L)},
        {"2^64 + 1, then a far digit", justAbove(above2To64, 6000), exactly(0x1.0000000000000002p+64L)},
        {"2^64 + 1, less a far digit", justBelow(above2To64, 6000), exactly(0x1p+64L)},
        {"3 × 10^27: 65 bits, the last one set", {"3", 27}, exactly(0x1.363156bbee3016d8p+91L)},
        {"just below 3 × 10^27", justBelow({"3", 27}), exactly(0x1.363156bbee3016d6p+91L)},
    });
}

TEST(NearestExtended, LargestValueAndBeyond) {
    // In units of 2^16319 the largest value is 2^65 - 2 and the next step would be 2^65, so the
    // threshold is 2^65 - 1. The largest value has an odd significand, so the tie goes up, to
    // infinity. The tie below it, 2^65 - 3, goes down to the even neighbour.
    const Decimal largest = binary("18446744073709551615", 16320);          // (2^64 - 1) × 2^16320
    const Decimal threshold = binary("36893488147419103231", 16319);        // halfway to 2^16384
    const Decimal belowLargest = binary("36893488147419103229", 16319);     // halfway to its lower neighbour
    // 10^4932 and 99 × 10^4931 both have 4933 integer digits, yet only the first is in range, so
    // counting digits cannot decide an overflow.
    expectNearest({
        {"the largest value", largest, largestValue},
        {"halfway above it", threshold, infinity},
        {"just below halfway", justBelow(threshold), largestValue},
        {"halfway, less a far digit", justBelow(threshold, 6000), largestValue},
        {"halfway, then a far digit", justAbove(threshold, 6000), infinity},
        {"halfway below it goes to the even neighbour", belowLargest, nextTowardZero(largestValue)},
        {"10^4932", {"1", 4932}, exactly(0x1.ae596552b8fded9ap+16383L)},
        {"4933 integer digits above the largest", {"99", 4931}, infinity},
        {"10^4933", {"1", 4933}, infinity},
        {"10^4999 with leading zeros", {"0000001", 4999}, infinity},
    });
}

TEST(NearestExtended, SubnormalsRoundToEven) {
    // Subnormals are whole multiples of 2^-16445, so an odd number times 2^-16446 lies halfway
    // between two of them. Half a unit goes to 0, while 1.5 and 2.5 units both go to 2.
    const Decimal half = binary("1", -16446);           // half the smallest subnormal
    const Decimal oneAndAHalf = binary("3", -16446);
    const Decimal twoAndAHalf = binary("5", -16446);
    // The largest subnormal has an odd significand, so this tie goes up and crosses into the
    // normal range.
    const Decimal belowNormal = binary("18446744073709551615", -16446);  // halfway to the smallest normal
    // The smallest subnormal is about 3.6 × 10^-4951 and half of it about 1.8 × 10^-4951, which is
    // why 2 × 10^-4951 rounds up to it and 10^-4951 down to zero.
    expectNearest({
        {"half the smallest", half, 0},
        {"just above half the smallest", justAbove(half), smallestSubnormal},
        {"just below half the smallest", justBelow(half), 0},
        {"1.5 × the smallest", oneAndAHalf, exactly(0x1p-16444L)},
        {"2.5 × the smallest", twoAndAHalf, exactly(0x1p-16444L)},
        {"just above 2.5 × the smallest", justAbove(twoAndAHalf), exactly(0x3p-16445L)},
        {"a subnormal from few digits", {"123456789012345678", -4957}, exactly(0x7e2b59226p-16445L)},
        {"2 × 10^-4951", {"2", -4951}, smallestSubnormal},
        {"10^-4951", {"1", -4951}, 0},
        {"9 × 10^-4952", {"9", -4952}, 0},
        {"halfway to the smallest normal", belowNormal, smallestNormal},
        {"just below it", justBelow(belowNormal), nextTowardZero(smallestNormal)},
    });
}

}  // namespace

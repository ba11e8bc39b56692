/*
 * Turns an extended value into 18 correctly rounded decimal digits using exact integers. The value
 * is split into a significand and a power of two, a logarithm guesses the decimal exponent, and a
 * big-integer division yields the digits. The guess is corrected until the quotient has 18 digits,
 * and only then is it rounded, so a poor guess costs another division but no accuracy.
 */
#include "eighteen_digits.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "big_int.h"
#include "extended_bits.h"

namespace ref {
namespace {

constexpr std::uint64_t lowest18 = 100'000'000'000'000'000;   // 10^17
constexpr std::uint64_t beyond18 = 1'000'000'000'000'000'000;  // 10^18
constexpr int significandBits = 64;

// |value| = significand * 2^binaryExponent exactly.
struct ExactBinary {
    std::uint64_t significand;
    int binaryExponent;
};

ExactBinary exactBinary(const ExtendedBits& bits) {
    // Zero and subnormals, stored with exponent 0, have the same scale as exponent 1.
    const int biased = std::max<int>(bits.biasedExponent, 1);
    // The significand counts as an integer, hence the further 63: 1.0 is 2^63 * 2^-63.
    return {bits.significand, biased - exponentBias - (significandBits - 1)};
}

// At most one below floor(log10(value)), rarely one above.
int estimateDecimalExponent(const ExactBinary& value) {
    const int topBit = static_cast<int>(std::bit_width(value.significand)) - 1 + value.binaryExponent;
    return static_cast<int>(std::floor(topBit * std::log10(2.0)));
}

// floor(value / 10^decimalExponent) and its remainder against one half.
Division scaledByPowerOfTen(const ExactBinary& value, int decimalExponent) {
    BigInt numerator(value.significand);
    BigInt denominator(1);
    numerator.shiftLeft(std::max(0, value.binaryExponent));
    denominator.shiftLeft(std::max(0, -value.binaryExponent));
    numerator.multiplyByPowerOfTen(std::max(0, -decimalExponent));
    denominator.multiplyByPowerOfTen(std::max(0, decimalExponent));
    return divide(numerator, denominator);
}

}  // namespace

EighteenDigits eighteenDigits(long double value) {
    const ExtendedBits bits = bitsOf(value);
    EighteenDigits result{bits.negative, 0, 0};
    const ExactBinary exact = exactBinary(bits);
    if (exact.significand == 0) return result;

    int exponent = estimateDecimalExponent(exact) - 17;
    Division division = scaledByPowerOfTen(exact, exponent);
    // For 10.0 the top bit is 3 and the estimate 0, so the first quotient is 10^18, one digit too
    // long; the exponent moves from -17 to -16.
    while (division.quotient >= beyond18 || division.quotient < lowest18) {
        exponent += division.quotient >= beyond18 ? 1 : -1;
        division = scaledByPowerOfTen(exact, exponent);
    }
    std::uint64_t digits = division.quotient;
    const int half = division.remainderAgainstHalf;
    if (half > 0 || (half == 0 && digits % 2 != 0)) ++digits;
    // Rounding up 18 nines gives 10^18, which is rewritten as 10^17 with the next exponent.
    if (digits == beyond18) {
        digits = lowest18;
        ++exponent;
    }
    result.digits = digits;
    result.exponent = exponent;
    return result;
}

}  // namespace ref

#include "rtl/show_digits.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>

#include "rtl/big_natural.h"
#include "rtl/extended_layout.h"

namespace rtl {
namespace {

// The widest fraction the short path handles: ten times its numerator must
// still fit in 128 bits.
constexpr int maxFractionBits = 124;

// |value| = significand × 2^exponent.
struct Binary {
    std::uint64_t significand;
    int exponent;
    bool negative;
};

Binary unpack(Extended value) {
    const x87::Fields fields = x87::fieldsOf(value);
    const int biased = std::max(fields.signAndExponent & x87::exponentMask, 1);  // subnormals share the lowest exponent
    return {fields.significand, biased - x87::exponentBias - (x87::significandBits - 1),
            (fields.signAndExponent & x87::signMask) != 0};
}

// Adds one at digit `last`, carrying to the left.
void incrementAt(DecimalDigits& number, int last) {
    int i = last;
    while (i >= 0 && number.digits[i] == '9') number.digits[i--] = '0';
    if (i >= 0) {
        ++number.digits[i];
    } else {
        number.digits[0] = '1';
        ++number.exponent;
    }
}

// The first 19 significant digits of an exact expansion, and whether anything
// nonzero follows them.
struct LongDigits {
    static constexpr int count = DecimalDigits::count + 1;
    char digits[count + 1];  // room for a 20-digit integer part
    int length = 0;
    int exponent = -1;
    bool sticky = false;

    // Starts the digits with an integer's, which fixes the exponent.
    void startWith(std::uint64_t integer) {
        length = static_cast<int>(std::to_chars(digits, digits + sizeof digits, integer).ptr - digits);
        exponent = length - 1;
    }
};

// Values from 2^-60 to below 2^64: the integer part by the integer conversion,
// then fraction digits by multiplying the fraction's numerator by ten.
LongDigits expandShort(const Binary& binary) {
    LongDigits out;
    const int fractionBits = -binary.exponent;
    const Wide mask = (Wide{1} << fractionBits) - 1;
    Wide fraction = binary.significand & mask;
    const std::uint64_t integer = fractionBits >= 64 ? 0 : binary.significand >> fractionBits;
    if (integer != 0) out.startWith(integer);
    while (out.length < LongDigits::count && fraction != 0) {
        fraction *= 10;
        const char digit = static_cast<char>('0' + static_cast<int>(fraction >> fractionBits));
        fraction &= mask;
        if (out.length == 0 && digit == '0') {
            --out.exponent;  // a leading zero of the fraction
        } else {
            out.digits[out.length++] = digit;
        }
    }
    out.sticky = fraction != 0 || (out.length > LongDigits::count && out.digits[LongDigits::count] != '0');
    std::fill(out.digits + std::min(out.length, LongDigits::count), out.digits + LongDigits::count, '0');
    return out;
}

// floor(log10(2^power)), exact for |power| below 16500.
int decimalOrderOfPowerOfTwo(int power) {
    constexpr std::int64_t log10Of2Scaled = 1292913986;  // log10(2) × 2^32
    return static_cast<int>((power * log10Of2Scaled) >> 32);
}

// Every other value, large integers and tiny fractions alike: the value times
// a power of ten that leaves 19 or 20 integer digits, as an exact quotient of
// big integers. Slower (microseconds, tens of them at the exponent extremes),
// but such values are rare in a calculation's results.
LongDigits expandLong(const Binary& binary) {
    constexpr int quotientBits = 67;  // 10^20 < 2^67
    constexpr std::uint64_t tenTo19 = 10'000'000'000'000'000'000u;
    // 10^order <= value < 10^(order + 2), so value × 10^(18 - order) has 19 or 20 digits.
    const int order = decimalOrderOfPowerOfTwo(binary.exponent + std::bit_width(binary.significand) - 1);
    const int scale = DecimalDigits::count - order;
    // value × 10^scale = significand × 5^scale × 2^twos, with the twos on one side only.
    const int twos = binary.exponent + scale;
    BigNatural numerator(binary.significand);
    numerator.multiplyByPowerOfFive(std::max(scale, 0)).shiftLeft(std::max(twos, 0));
    BigNatural denominator(1);
    denominator.multiplyByPowerOfFive(std::max(-scale, 0)).shiftLeft(std::max(-twos, 0));
    SmallQuotient quotient = smallQuotient(std::move(numerator), std::move(denominator), quotientBits);
    int shift = -scale;  // value = quotient × 10^shift
    if (quotient.value >= tenTo19) {
        quotient.inexact = quotient.inexact || quotient.value % 10 != 0;
        quotient.value /= 10;
        ++shift;
    }
    LongDigits out;
    out.startWith(static_cast<std::uint64_t>(quotient.value));
    out.exponent += shift;
    out.sticky = quotient.inexact;
    return out;
}

// Rounds 19 digits and a sticky flag to 18 digits, to nearest, ties to even.
DecimalDigits roundToEighteen(const LongDigits& exact, bool negative) {
    DecimalDigits number;
    number.negative = negative;
    number.exponent = exact.exponent;
    std::copy_n(exact.digits, DecimalDigits::count, number.digits.begin());
    const char next = exact.digits[DecimalDigits::count];
    const bool lastOdd = (number.digits.back() - '0') % 2 == 1;
    if (next > '5' || (next == '5' && (exact.sticky || lastOdd))) incrementAt(number, DecimalDigits::count - 1);
    return number;
}

DecimalDigits zero(bool negative) {
    DecimalDigits number;
    number.negative = negative;
    number.digits.fill('0');
    return number;
}

}  // namespace

DecimalDigits decimalDigits(Extended value) {
    const Binary binary = unpack(value);
    if (binary.significand == 0) return zero(binary.negative);
    const bool isShort = binary.exponent <= 0 && binary.exponent >= -maxFractionBits;
    return roundToEighteen(isShort ? expandShort(binary) : expandLong(binary), binary.negative);
}

void roundToDigits(DecimalDigits& number, int kept) {
    if (kept >= DecimalDigits::count) return;
    const bool up = kept >= 0 && number.digits[kept] >= '5';
    std::fill(number.digits.begin() + std::max(kept, 0), number.digits.end(), '0');
    if (up) {
        incrementAt(number, kept - 1);
    } else if (kept <= 0) {
        number.exponent = 0;
    }
}

}  // namespace rtl

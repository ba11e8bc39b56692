// Multiplication and division of SoftExtended values.
#include "rtl/soft_extended_parts.h"

namespace rtl {

namespace {

struct Division {
    std::uint64_t quotient, remainder;
};

// (high * 2^64) / divisor for high < divisor, so that the quotient fits 64 bits:
// one instruction on x86-64, the compiler's 128-bit division elsewhere.
Division divideShifted(std::uint64_t high, std::uint64_t divisor) {
#if defined(__x86_64__)
    std::uint64_t quotient, remainder;
    // divq divides the 128-bit rdx:rax, here high with a zero low half, and traps when the
    // quotient does not fit 64 bits, so high must be below divisor.
    asm("divq %4" : "=a"(quotient), "=d"(remainder) : "a"(std::uint64_t{0}), "d"(high), "rm"(divisor));
    return {quotient, remainder};
#else
    const soft::Wide dividend = soft::Wide{high} << 64;
    return {static_cast<std::uint64_t>(dividend / divisor), static_cast<std::uint64_t>(dividend % divisor)};
#endif
}

}  // namespace

using soft::Kind;

SoftExtended operator*(SoftExtended a, SoftExtended b) {
    const Kind kindA = soft::kindOf(a);
    const Kind kindB = soft::kindOf(b);
    const bool negative = soft::negative(a) != soft::negative(b);
    if (soft::isNaNOrInvalid(kindA) || soft::isNaNOrInvalid(kindB)) return soft::propagatedNaN(a, b);
    // Infinity is sorted out before zero, so that infinity times zero gives the default NaN and
    // not a zero.
    if (kindA == Kind::infinity || kindB == Kind::infinity) {
        return kindA == Kind::zero || kindB == Kind::zero ? soft::defaultNaN() : soft::infinity(negative);
    }
    if (kindA == Kind::zero || kindB == Kind::zero) return soft::zero(negative);

    // Each significand carries a factor of 2^63 and roundAndPack expects 2^127, hence the 1 added
    // to the exponents: 1 * 1 gives 2^126 with exponent 1, which the normalising shift by 1 brings
    // back to 0.
    const soft::Parts x = soft::partsOf(a);
    const soft::Parts y = soft::partsOf(b);
    // The 128-bit product is exact.
    return soft::roundAndPack(negative, x.exponent + y.exponent + 1, soft::Wide{x.significand} * y.significand);
}

SoftExtended operator/(SoftExtended a, SoftExtended b) {
    const Kind kindA = soft::kindOf(a);
    const Kind kindB = soft::kindOf(b);
    const bool negative = soft::negative(a) != soft::negative(b);
    if (soft::isNaNOrInvalid(kindA) || soft::isNaNOrInvalid(kindB)) return soft::propagatedNaN(a, b);
    if (kindA == Kind::infinity) return kindB == Kind::infinity ? soft::defaultNaN() : soft::infinity(negative);
    if (kindB == Kind::infinity) return soft::zero(negative);
    if (kindB == Kind::zero) return kindA == Kind::zero ? soft::defaultNaN() : soft::infinity(negative);
    if (kindA == Kind::zero) return soft::zero(negative);

    const soft::Parts x = soft::partsOf(a);
    const soft::Parts y = soft::partsOf(b);
    // 65 quotient bits from the leading one and one division, two more from
    // the remainder, and whether anything remains.
    const bool leading = x.significand >= y.significand;
    // Both significands have their top bit set, so x - y is below y and the precondition of
    // divideShifted holds in either case.
    const Division division = divideShifted(x.significand - (leading ? y.significand : 0), y.significand);
    soft::Wide quotient = (soft::Wide{leading} << 64) | division.quotient;
    soft::Wide remainder = division.remainder;
    // The remainder is held in a Wide because doubling it can pass 64 bits.
    for (int bit = 0; bit < 2; ++bit) {
        remainder <<= 1;
        quotient <<= 1;
        if (remainder >= y.significand) {
            remainder -= y.significand;
            quotient |= 1;
        }
    }
    // The quotient is x / y * 2^66, and 127 - 66 = 61. For 1 / 1 it is 2^66, shifted up by 61,
    // which leaves exponent 0. It has at least 66 bits, so the sticky bit lies below the half bit
    // and can break a tie without posing as one.
    return soft::roundAndPack(negative, x.exponent - y.exponent + 61, quotient | (remainder != 0 ? 1 : 0));
}

}  // namespace rtl

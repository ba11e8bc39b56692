// Multiplication and division of SoftExtended values.
#include "rtl/soft_extended_parts.h"

namespace rtl {

using soft::Kind;

SoftExtended operator*(SoftExtended a, SoftExtended b) {
    const Kind kindA = soft::kindOf(a);
    const Kind kindB = soft::kindOf(b);
    const bool negative = soft::negative(a) != soft::negative(b);
    if (soft::isNaNOrInvalid(kindA) || soft::isNaNOrInvalid(kindB)) return soft::propagatedNaN(a, b);
    if (kindA == Kind::infinity || kindB == Kind::infinity) {
        return kindA == Kind::zero || kindB == Kind::zero ? soft::defaultNaN() : soft::infinity(negative);
    }
    if (kindA == Kind::zero || kindB == Kind::zero) return soft::zero(negative);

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
    // At least 65 quotient bits from one division, two more from the remainder,
    // and whether anything remains.
    const soft::Wide dividend = soft::Wide{x.significand} << 64;
    soft::Wide quotient = dividend / y.significand;
    soft::Wide remainder = dividend - quotient * y.significand;
    for (int bit = 0; bit < 2; ++bit) {
        remainder <<= 1;
        quotient <<= 1;
        if (remainder >= y.significand) {
            remainder -= y.significand;
            quotient |= 1;
        }
    }
    return soft::roundAndPack(negative, x.exponent - y.exponent + 61, quotient | (remainder != 0 ? 1 : 0));
}

}  // namespace rtl

// Addition and subtraction of SoftExtended values.
#include <utility>

#include "rtl/soft_extended_parts.h"

namespace rtl {

namespace {

using soft::Kind;

// a + b, with b's sign turned for a subtraction.
SoftExtended sum(SoftExtended a, SoftExtended b, bool subtract) {
    const Kind kindA = soft::kindOf(a);
    const Kind kindB = soft::kindOf(b);
    const bool negativeA = soft::negative(a);
    // Folding the subtraction into b's sign lets the rest handle only sums: 5 - 3 becomes 5 +
    // (-3).
    const bool negativeB = soft::negative(b) != subtract;
    if (soft::isNaNOrInvalid(kindA) || soft::isNaNOrInvalid(kindB)) return soft::propagatedNaN(a, b);
    if (kindA == Kind::infinity) {
        return kindB == Kind::infinity && negativeA != negativeB ? soft::defaultNaN() : soft::infinity(negativeA);
    }
    if (kindB == Kind::infinity) return soft::infinity(negativeB);
    // Only two negative zeros sum to -0, so -0 - (+0) stays -0 while 0 - 0 gives +0.
    if (kindA == Kind::zero && kindB == Kind::zero) return soft::zero(negativeA && negativeB);

    if (kindA == Kind::zero || kindB == Kind::zero) {
        soft::Parts only = soft::partsOf(kindA == Kind::zero ? b : a);
        // The sign is set again because b's may have been turned: 0 - 3 must give -3.
        only.negative = kindA == Kind::zero ? negativeB : negativeA;
        return soft::roundAndPack(only.negative, only.exponent, soft::Wide{only.significand} << 64);
    }
    soft::Parts larger = soft::partsOf(a);
    soft::Parts smaller = soft::partsOf(b);
    smaller.negative = negativeB;
    // The swap comes after the turned sign is stored, so sign and operand move together, and it
    // keeps the shift count below from going negative.
    if (larger.exponent < smaller.exponent) std::swap(larger, smaller);

    // Two bits of headroom above the significands take the carry of a sum.
    const soft::Wide high = soft::Wide{larger.significand} << 62;
    const soft::Wide low = soft::shiftRightSticky(soft::Wide{smaller.significand} << 62, larger.exponent - smaller.exponent);
    // Shifting by 62 instead of 64 divides by four, which the exponent makes up for.
    const int exponent = larger.exponent + 2;
    if (larger.negative == smaller.negative) return soft::roundAndPack(larger.negative, exponent, high + low);
    if (high == low) return soft::zero(false);  // exact cancellation gives +0 when rounding to nearest
    // Equal exponents are not swapped, so low can still exceed high: 1 - 1.5 takes the second
    // branch and its negative sign.
    return high > low ? soft::roundAndPack(larger.negative, exponent, high - low)
                      : soft::roundAndPack(smaller.negative, exponent, low - high);
}

}  // namespace

SoftExtended operator+(SoftExtended a, SoftExtended b) { return sum(a, b, false); }
SoftExtended operator-(SoftExtended a, SoftExtended b) { return sum(a, b, true); }

}  // namespace rtl

// The ordering of SoftExtended values as the x87 compares them, and their
// classification.
#include "rtl/soft_extended_parts.h"

namespace rtl {

namespace {

using soft::Kind;

// The magnitude as a number that orders like it; a denormal's exponent field 0
// counts as 1, as its value does.
soft::Wide magnitudeKey(SoftExtended value) {
    const int biased = soft::biasedExponent(value);
    return (soft::Wide(biased == 0 ? 1 : biased) << 64) | value.significand();
}

bool unordered(SoftExtended a, SoftExtended b) {
    return soft::isNaNOrInvalid(soft::kindOf(a)) || soft::isNaNOrInvalid(soft::kindOf(b));
}

bool bothZero(SoftExtended a, SoftExtended b) {
    return soft::kindOf(a) == Kind::zero && soft::kindOf(b) == Kind::zero;
}

// a < b for ordered values.
bool less(SoftExtended a, SoftExtended b) {
    if (bothZero(a, b)) return false;
    if (soft::negative(a) != soft::negative(b)) return soft::negative(a);
    return soft::negative(a) ? magnitudeKey(b) < magnitudeKey(a) : magnitudeKey(a) < magnitudeKey(b);
}

bool equal(SoftExtended a, SoftExtended b) {
    return bothZero(a, b) || (soft::negative(a) == soft::negative(b) && magnitudeKey(a) == magnitudeKey(b));
}

}  // namespace

bool operator==(SoftExtended a, SoftExtended b) { return !unordered(a, b) && equal(a, b); }
bool operator<(SoftExtended a, SoftExtended b) { return !unordered(a, b) && less(a, b); }
bool operator<=(SoftExtended a, SoftExtended b) { return !unordered(a, b) && (less(a, b) || equal(a, b)); }

bool isNan(SoftExtended value) { return soft::isNaNOrInvalid(soft::kindOf(value)); }
bool isInf(SoftExtended value) { return soft::kindOf(value) == Kind::infinity; }
bool isFinite(SoftExtended value) {
    const Kind kind = soft::kindOf(value);
    return kind == Kind::zero || kind == Kind::finite;
}
bool signBit(SoftExtended value) { return soft::negative(value); }

}  // namespace rtl

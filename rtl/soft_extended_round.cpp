// The rounding every SoftExtended result goes through, and the choice of NaN
// when an operand is one.
//
// RTL_SOFT_EXTENDED_FAULT is a test-only switch that builds a broken copy, to
// show that the comparison with the hardware finds it: 1 truncates instead of
// rounding, 2 rounds ties away from zero, 3 loses the sticky bits, 4 flushes
// denormal results to zero. Normal builds leave it undefined.
#include <bit>

#include "rtl/soft_extended_parts.h"

#ifndef RTL_SOFT_EXTENDED_FAULT
#define RTL_SOFT_EXTENDED_FAULT 0
#endif

namespace rtl::soft {

namespace {

int leadingZeros(Wide value) {
    const auto high = static_cast<std::uint64_t>(value >> 64);
    return high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(static_cast<std::uint64_t>(value));
}

bool roundsUp(Wide kept, Wide rest, Wide half) {
    if (RTL_SOFT_EXTENDED_FAULT == 1) return false;
    if (RTL_SOFT_EXTENDED_FAULT == 2) return rest >= half;
    return rest > half || (rest == half && (kept & 1) != 0);
}

}  // namespace

Wide shiftRightSticky(Wide value, int count) {
    if (count == 0) return value;
    if (count >= 128) return RTL_SOFT_EXTENDED_FAULT == 3 ? 0 : value != 0;
    const bool lost = RTL_SOFT_EXTENDED_FAULT != 3 && (value << (128 - count)) != 0;
    return (value >> count) | (lost ? 1 : 0);
}

Wide roundToNearestEven(Wide value, int dropped) {
    if (dropped == 0) return value;
    if (dropped > 128) return 0;  // below half of the lowest kept bit
    if (dropped == 128) return roundsUp(0, value, Wide{1} << 127) ? 1 : 0;
    const Wide kept = value >> dropped;
    const Wide rest = value - (kept << dropped);
    return kept + (roundsUp(kept, rest, Wide{1} << (dropped - 1)) ? 1 : 0);
}

SoftExtended roundAndPack(bool negative, int exponent, Wide significand) {
    if (significand == 0) return zero(negative);
    const int shift = leadingZeros(significand);
    significand <<= shift;
    int biased = exponent - shift + exponentBias;
    int dropped = 64;
    if (biased < 1) {  // a denormal: the exponent stays at its lowest, the significand loses bits
        if (RTL_SOFT_EXTENDED_FAULT == 4) return zero(negative);
        dropped += 1 - biased;
        biased = 0;
    }
    Wide kept = roundToNearestEven(significand, dropped);
    if ((kept >> 64) != 0) {  // carried out of the significand
        kept >>= 1;
        ++biased;
    } else if (biased == 0 && (kept & integerBit) != 0) {
        biased = 1;  // a denormal rounded up to the smallest normal value
    }
    if (biased >= exponentMask) return infinity(negative);
    return pack(negative, biased, static_cast<std::uint64_t>(kept));
}

SoftExtended propagatedNaN(SoftExtended a, SoftExtended b) {
    const Kind kindA = kindOf(a);
    const Kind kindB = kindOf(b);
    if (kindA == Kind::invalid || kindB == Kind::invalid) return defaultNaN();
    if (!isNaNKind(kindB)) return quietened(a);
    if (!isNaNKind(kindA)) return quietened(b);
    if (kindA != kindB) return quietened(kindA == Kind::quietNaN ? a : b);
    if (a.significand() != b.significand()) return quietened(a.significand() > b.significand() ? a : b);
    return quietened(negative(a) ? b : a);
}

SoftExtended propagatedNaN(SoftExtended a) {
    return kindOf(a) == Kind::invalid ? defaultNaN() : quietened(a);
}

}  // namespace rtl::soft

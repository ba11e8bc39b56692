// The rounding every SoftExtended result goes through, and the choice of NaN
// when an operand is one.

#include "rtl/soft_extended_parts.h"

namespace rtl::soft {

namespace {

// Whether kept goes up by one, given the rest dropped below it and half of
// its lowest bit.
template <typename Bits>
bool roundsUp(Bits kept, Bits rest, Bits half) {
    return rest > half || (rest == half && (kept & 1) != 0);
}

// A normal result: the high half kept, the low half dropped.
SoftExtended roundNormal(bool negative, int biased, Wide significand) {
    std::uint64_t kept = static_cast<std::uint64_t>(significand >> 64);
    if (roundsUp(kept, static_cast<std::uint64_t>(significand), integerBit) && ++kept == 0) {
        kept = integerBit;  // carried out of the significand
        ++biased;
    }
    if (biased >= exponentMask) return infinity(negative);
    return pack(negative, biased, kept);
}

}  // namespace

std::uint64_t roundToNearestEven(std::uint64_t value, int dropped) {
    if (dropped >= 64) return static_cast<std::uint64_t>(roundToNearestEven(Wide{value}, dropped));
    if (dropped == 0) return value;
    const std::uint64_t kept = value >> dropped;
    const std::uint64_t rest = value & ((std::uint64_t{1} << dropped) - 1);
    return kept + (roundsUp(kept, rest, std::uint64_t{1} << (dropped - 1)) ? 1 : 0);
}

Wide roundToNearestEven(Wide value, int dropped) {
    if (dropped == 0) return value;
    if (dropped > 128) return 0;  // below half of the lowest kept bit
    if (dropped == 128) return roundsUp(Wide{0}, value, Wide{1} << 127) ? 1 : 0;
    const Wide kept = value >> dropped;
    const Wide rest = value - (kept << dropped);
    return kept + (roundsUp(kept, rest, Wide{1} << (dropped - 1)) ? 1 : 0);
}

SoftExtended roundAndPack(bool negative, int exponent, Wide significand) {
    if (significand == 0) return zero(negative);
    const int shift = 128 - bitWidth(significand);
    significand <<= shift;
    const int biased = exponent - shift + exponentBias;
    if (biased >= 1) return roundNormal(negative, biased, significand);
    // A denormal: the exponent stays at its lowest, the significand loses bits.
    const auto kept = static_cast<std::uint64_t>(roundToNearestEven(significand, 64 + 1 - biased));
    // Rounding up may reach the smallest normal value.
    return pack(negative, (kept & integerBit) != 0 ? 1 : 0, kept);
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

// SoftExtended from double and from int32 (both exact), the store to double,
// and the rounding up to an integer.
#include <bit>
#include <cstring>

#include "rtl/soft_extended_parts.h"

namespace rtl {

namespace {

using soft::Kind;

namespace binary64 {
constexpr int bias = 1023;
constexpr int fractionBits = 52;
constexpr int maxBiased = 0x7FF;
constexpr std::uint64_t fractionMask = (std::uint64_t{1} << fractionBits) - 1;
constexpr std::uint64_t signBit = std::uint64_t{1} << 63;
constexpr std::uint64_t infinity = std::uint64_t{maxBiased} << fractionBits;
constexpr std::uint64_t quietBit = std::uint64_t{1} << (fractionBits - 1);
constexpr std::uint64_t defaultNaN = signBit | infinity | quietBit;
constexpr int droppedBits = 64 - 1 - fractionBits;  // of an extended significand
}  // namespace binary64

// A finite nonzero value as the nearest double's bits, without the sign.
std::uint64_t nearestDoubleMagnitude(const soft::Parts& parts) {
    int biased = parts.exponent + binary64::bias;
    int dropped = binary64::droppedBits;
    if (biased < 1) {  // a double denormal
        dropped += 1 - biased;
        biased = 0;
    }
    std::uint64_t kept = soft::roundToNearestEven(parts.significand, dropped);
    if ((kept >> (binary64::fractionBits + 1)) != 0) {
        kept >>= 1;
        ++biased;
    } else if (biased == 0 && (kept >> binary64::fractionBits) != 0) {
        biased = 1;
    }
    if (biased >= binary64::maxBiased) return binary64::infinity;
    return (std::uint64_t(biased) << binary64::fractionBits) | (kept & binary64::fractionMask);
}

std::uint64_t doubleBits(SoftExtended value) {
    const std::uint64_t sign = soft::negative(value) ? binary64::signBit : 0;
    switch (soft::kindOf(value)) {
    case Kind::zero: return sign;
    case Kind::infinity: return sign | binary64::infinity;
    case Kind::quietNaN:
    case Kind::signallingNaN:
        return sign | binary64::infinity | binary64::quietBit | ((value.significand() >> binary64::droppedBits) & binary64::fractionMask);
    case Kind::invalid: return binary64::defaultNaN;
    case Kind::finite: break;
    }
    return sign | nearestDoubleMagnitude(soft::partsOf(value));
}

// A finite nonzero value from its normalised parts, exactly.
SoftExtended exactly(const soft::Parts& parts) {
    return soft::pack(parts.negative, parts.exponent + soft::exponentBias, parts.significand);
}

// A double's bits and back, by memcpy: some standard libraries the core is
// built with have no std::bit_cast.
std::uint64_t bitsOfDouble(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

double doubleOfBits(std::uint64_t bits) {
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

}  // namespace

SoftExtended::SoftExtended(double value) {
    const std::uint64_t bits = bitsOfDouble(value);
    const bool negative = (bits & binary64::signBit) != 0;
    const int biased = static_cast<int>(bits >> binary64::fractionBits) & binary64::maxBiased;
    const std::uint64_t fraction = bits & binary64::fractionMask;
    if (biased == binary64::maxBiased) {
        *this = fraction == 0 ? soft::infinity(negative)
                              : soft::pack(negative, soft::exponentMask, soft::integerBit | soft::quietBit | (fraction << binary64::droppedBits));
    } else if (biased == 0) {
        if (fraction == 0) {
            *this = soft::zero(negative);
        } else {
            const int shift = std::countl_zero(fraction);
            *this = exactly({negative, 1 - binary64::bias - binary64::fractionBits + 63 - shift, fraction << shift});
        }
    } else {
        *this = exactly({negative, biased - binary64::bias, soft::integerBit | (fraction << binary64::droppedBits)});
    }
}

SoftExtended::SoftExtended(std::int32_t value) {
    if (value == 0) return;
    const std::uint64_t magnitude = value < 0 ? std::uint64_t{0} - std::uint64_t(value) : std::uint64_t(value);
    const int shift = std::countl_zero(magnitude);
    *this = exactly({value < 0, 63 - shift, magnitude << shift});
}

SoftExtended::operator double() const { return doubleOfBits(doubleBits(*this)); }

SoftExtended ceil(SoftExtended value) {
    switch (soft::kindOf(value)) {
    case Kind::zero:
    case Kind::infinity: return value;
    case Kind::finite: break;
    default: return soft::propagatedNaN(value);
    }
    const soft::Parts parts = soft::partsOf(value);
    if (parts.exponent >= 63) return value;  // no fraction bits
    if (parts.exponent < 0) return parts.negative ? soft::zero(true) : SoftExtended(1);
    const int fractionBits = 63 - parts.exponent;
    const std::uint64_t fractionMask = (std::uint64_t{1} << fractionBits) - 1;
    soft::Wide integral = parts.significand & ~fractionMask;
    if (!parts.negative && (parts.significand & fractionMask) != 0) integral += soft::Wide{1} << fractionBits;
    // One bit of headroom for the carry to the next power of two; the result is exact.
    return soft::roundAndPack(parts.negative, parts.exponent + 1, integral << 63);
}

}  // namespace rtl

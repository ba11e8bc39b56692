#pragma once
// The inside of SoftExtended: a value taken apart into sign, exponent and
// significand, the kinds of operand each operation first sorts out, and the one
// rounding step every result goes through.
#include <bit>
#include <cstdint>

#include "rtl/soft_extended.h"
#include "rtl/wide.h"
#include "rtl/x87_format.h"

namespace rtl::soft {

using x87::exponentBias;
using x87::exponentMask;
using x87::integerBit;
using x87::signMask;
inline constexpr std::uint64_t quietBit = 0x4000000000000000;

enum class Kind { zero, finite, infinity, quietNaN, signallingNaN, invalid };

// A finite nonzero value sign * significand * 2^(exponent - 63), the significand
// normalised (integer bit set).
struct Parts {
    bool negative;
    int exponent;
    std::uint64_t significand;
};

inline bool negative(SoftExtended value) { return (value.signAndExponent() & signMask) != 0; }
inline int biasedExponent(SoftExtended value) { return value.signAndExponent() & exponentMask; }

inline Kind kindOf(SoftExtended value) {
    const int biased = biasedExponent(value);
    const std::uint64_t significand = value.significand();
    const bool integer = (significand & integerBit) != 0;
    if (biased == exponentMask) {
        if (!integer) return Kind::invalid;  // pseudo-infinity, pseudo-NaN
        if (significand == integerBit) return Kind::infinity;
        return (significand & quietBit) != 0 ? Kind::quietNaN : Kind::signallingNaN;
    }
    if (biased == 0) return significand == 0 ? Kind::zero : Kind::finite;  // denormal, pseudo-denormal
    return integer ? Kind::finite : Kind::invalid;  // unnormal
}

inline bool isNaNKind(Kind kind) { return kind == Kind::quietNaN || kind == Kind::signallingNaN; }
// What compares unordered and makes arithmetic give a NaN.
inline bool isNaNOrInvalid(Kind kind) { return isNaNKind(kind) || kind == Kind::invalid; }

// A finite nonzero value's parts; denormals count with the lowest exponent.
inline Parts partsOf(SoftExtended value) {
    const int biased = biasedExponent(value);
    const int exponent = (biased == 0 ? 1 : biased) - exponentBias;
    const int shift = std::countl_zero(value.significand());
    return {negative(value), exponent - shift, value.significand() << shift};
}

inline SoftExtended pack(bool negative, int biased, std::uint64_t significand) {
    return SoftExtended::fromFields(significand, static_cast<std::uint16_t>((negative ? signMask : 0) | biased));
}
inline SoftExtended zero(bool negative) { return pack(negative, 0, 0); }
inline SoftExtended infinity(bool negative) { return pack(negative, exponentMask, integerBit); }
// The x87's "real indefinite", the result of an invalid operation.
inline SoftExtended defaultNaN() { return pack(true, exponentMask, integerBit | quietBit); }
inline SoftExtended quietened(SoftExtended nan) { return SoftExtended::fromFields(nan.significand() | quietBit, nan.signAndExponent()); }

// The result when an operand is a NaN or an invalid encoding: the default NaN
// for an invalid encoding; otherwise the quiet NaN operand over a signalling
// one, and of two alike the one with the larger significand (the positive one
// when they are equal), quietened.
SoftExtended propagatedNaN(SoftExtended a, SoftExtended b);
SoftExtended propagatedNaN(SoftExtended a);

// Shifts right by count bits, keeping in the lowest bit whether any 1 bit was
// shifted out, so that rounding later still sees them.
inline Wide shiftRightSticky(Wide value, int count) {
    if (count == 0) return value;
    if (count >= 128) return value != 0;
    const bool lost = (value << (128 - count)) != 0;
    return (value >> count) | (lost ? 1 : 0);
}

// value / 2^dropped rounded to nearest, ties to even.
Wide roundToNearestEven(Wide value, int dropped);
std::uint64_t roundToNearestEven(std::uint64_t value, int dropped);

// The one rounding of an exact result sign * significand * 2^(exponent - 127)
// (with any bits beyond the 128 kept sticky in the lowest bit) to the extended
// format: 64 bits, round to nearest even, gradual underflow to denormals,
// infinity on overflow. A zero significand gives a zero of that sign.
SoftExtended roundAndPack(bool negative, int exponent, Wide significand);

}  // namespace rtl::soft

#pragma once
// An extended value's fields for the comparison of the software type with the
// x87's long double: the tables write them as rtl::x87::Fields, read from
// either type with rtl::x87::fieldsOf; both types from them, and in hex for
// messages.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "rtl/extended_layout.h"
#include "rtl/soft_extended.h"

namespace test {

using ExtendedBits = rtl::x87::Fields;
using rtl::x87::fieldsOf;

inline rtl::SoftExtended softOf(ExtendedBits bits) { return rtl::SoftExtended::fromFields(bits.significand, bits.signAndExponent); }
inline long double hardOf(ExtendedBits bits) { return rtl::x87::longDoubleFromFields(bits.significand, bits.signAndExponent); }

// A double's bits and back, by memcpy: the WebAssembly build's standard
// library has no std::bit_cast.
inline std::uint64_t doubleBits(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

inline double doubleOfBits(std::uint64_t bits) {
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// "3FFB:CCCCCCCCCCCCCCCD": sign and exponent, then the significand.
inline std::string hex(const ExtendedBits& bits) {
    char text[32];
    std::snprintf(text, sizeof text, "%04X:%016llX", unsigned{bits.signAndExponent},
                  static_cast<unsigned long long>(bits.significand));
    return text;
}

}  // namespace test

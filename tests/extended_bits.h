#pragma once
// An extended value's fields for the comparison of the software type with the
// x87's long double: the tables write them as rtl::x87::Fields, read from
// either type with rtl::x87::fieldsOf; both types from them, and in hex for
// messages.
#include <cstdio>
#include <string>

#include "rtl/extended_layout.h"
#include "rtl/soft_extended.h"

namespace test {

using ExtendedBits = rtl::x87::Fields;
using rtl::x87::fieldsOf;

inline rtl::SoftExtended softOf(ExtendedBits bits) { return rtl::SoftExtended::fromFields(bits.significand, bits.signAndExponent); }
inline long double hardOf(ExtendedBits bits) { return rtl::x87::longDoubleFromFields(bits.significand, bits.signAndExponent); }

// "3FFB:CCCCCCCCCCCCCCCD": sign and exponent, then the significand.
inline std::string hex(const ExtendedBits& bits) {
    char text[32];
    std::snprintf(text, sizeof text, "%04X:%016llX", unsigned{bits.signAndExponent},
                  static_cast<unsigned long long>(bits.significand));
    return text;
}

}  // namespace test

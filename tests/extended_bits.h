#pragma once
// An extended value's fields for the comparison of the software type with the
// x87's long double: both types to and from them, and in hex for messages.
#include <cstdint>
#include <cstdio>
#include <string>

#include "rtl/extended_layout.h"
#include "rtl/soft_extended.h"

namespace test {

struct ExtendedBits {
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    friend bool operator==(const ExtendedBits&, const ExtendedBits&) = default;
};

inline ExtendedBits bitsOf(rtl::SoftExtended value) { return {value.significand(), value.signAndExponent()}; }
inline ExtendedBits bitsOf(long double value) {
    const rtl::x87::Fields fields = rtl::x87::fieldsOf(value);
    return {fields.significand, fields.signAndExponent};
}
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

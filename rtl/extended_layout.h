#pragma once
// An Extended's fields in the x87 layout: a 64-bit significand with an
// explicit integer bit, then the sign and a 15-bit exponent biased by 16383.
// Subnormals have exponent field 0 and count as having the lowest exponent.
#include <cstdint>
#include <cstring>

#include "rtl/extended.h"

namespace rtl::x87 {

inline constexpr int significandBits = 64;
inline constexpr int exponentBias = 16383;
inline constexpr int minExponent = -16382;  // of the smallest normal value
inline constexpr int maxExponent = 16383;   // of the largest finite value
inline constexpr std::uint16_t signMask = 0x8000;
inline constexpr std::uint16_t exponentMask = 0x7FFF;

struct Fields {
    std::uint64_t significand;
    std::uint16_t signAndExponent;
};

#if RTL_SOFT_EXTENDED
inline Fields fieldsOf(Extended value) { return {value.significand(), value.signAndExponent()}; }

inline Extended fromFields(std::uint64_t significand, std::uint16_t signAndExponent) {
    return Extended::fromFields(significand, signAndExponent);
}
#else
// The hardware value's first ten bytes are the fields.
inline Fields fieldsOf(Extended value) {
    Fields fields{};
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    std::memcpy(&fields.significand, bytes, sizeof fields.significand);
    std::memcpy(&fields.signAndExponent, bytes + sizeof fields.significand, sizeof fields.signAndExponent);
    return fields;
}

inline Extended fromFields(std::uint64_t significand, std::uint16_t signAndExponent) {
    Extended value = 0;  // also clears the padding after the ten bytes
    auto* bytes = reinterpret_cast<unsigned char*>(&value);
    std::memcpy(bytes, &significand, sizeof significand);
    std::memcpy(bytes + sizeof significand, &signAndExponent, sizeof signAndExponent);
    return value;
}
#endif

}  // namespace rtl::x87

#pragma once
// The x87 80-bit extended format, field by field.
#include <cstdint>
#include <span>

namespace ref {

struct ExtendedBits {
    bool negative = false;
    std::uint16_t biasedExponent = 0;  // 15 bits
    std::uint64_t significand = 0;     // 64 bits, the integer bit explicit
};

ExtendedBits bitsOf(long double value);
long double fromBits(const ExtendedBits& bits);

// The fields from 10 little-endian bytes, as the value is stored in memory.
ExtendedBits bitsFromBytes(std::span<const std::uint8_t, 10> bytes);

// False for the encodings the hardware never produces: unnormals, pseudo-
// denormals, pseudo-infinities and pseudo-NaNs.
bool isCanonical(const ExtendedBits& bits);

inline constexpr std::uint16_t maxBiasedExponent = 0x7FFF;
inline constexpr int exponentBias = 16383;

}  // namespace ref

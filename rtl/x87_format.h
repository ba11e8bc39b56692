#pragma once
// The x87 extended format: a 64-bit significand with an explicit integer bit,
// then the sign and a 15-bit exponent biased by 16383. Subnormals have
// exponent field 0 and count as having the lowest exponent.
#include <cstdint>

namespace rtl::x87 {

inline constexpr int significandBits = 64;
inline constexpr int exponentBias = 16383;
inline constexpr int minExponent = -16382;  // of the smallest normal value
inline constexpr int maxExponent = 16383;   // of the largest finite value
inline constexpr std::uint16_t signMask = 0x8000;
inline constexpr std::uint16_t exponentMask = 0x7FFF;
inline constexpr std::uint64_t integerBit = std::uint64_t{1} << (significandBits - 1);

}  // namespace rtl::x87

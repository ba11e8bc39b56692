/*
 * Splits a long double into sign, exponent and significand and joins them again by copying bytes.
 * It relies on a little-endian machine whose long double is the x87 format: eight bytes of
 * significand, then two with the sign above the exponent.
 */
#include "extended_bits.h"

#include <cstring>

namespace ref {
namespace {

constexpr std::uint64_t integerBit = std::uint64_t{1} << 63;
constexpr std::uint16_t signBit = 0x8000;

}  // namespace

ExtendedBits bitsOf(long double value) {
    std::uint8_t bytes[sizeof(long double)];
    std::memcpy(bytes, &value, sizeof value);
    return bitsFromBytes(std::span<const std::uint8_t, 10>(bytes, 10));
}

long double fromBits(const ExtendedBits& bits) {
    // Zeroed so that bytes past the tenth, which are padding, have a defined value.
    std::uint8_t bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &bits.significand, 8);
    const std::uint16_t top = bits.biasedExponent | (bits.negative ? signBit : 0);
    std::memcpy(bytes + 8, &top, 2);
    long double value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

ExtendedBits bitsFromBytes(std::span<const std::uint8_t, 10> bytes) {
    ExtendedBits bits;
    std::memcpy(&bits.significand, bytes.data(), 8);
    std::uint16_t top;
    std::memcpy(&top, bytes.data() + 8, 2);
    bits.negative = (top & signBit) != 0;
    bits.biasedExponent = top & maxBiasedExponent;
    return bits;
}

bool isCanonical(const ExtendedBits& bits) {
    const bool integerBitSet = (bits.significand & integerBit) != 0;
    // Zero and subnormals need the integer bit clear; other exponents, including that of
    // infinities and NaNs, need it set.
    return bits.biasedExponent == 0 ? !integerBitSet : integerBitSet;
}

}  // namespace ref

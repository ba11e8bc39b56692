#pragma once
// The x87 extended format (64-bit significand with explicit integer bit, 15-bit
// exponent) in software, computing as the x87 does with precision control at
// 64 bits, rounding to nearest even and all exceptions masked. Built from
// integer operations alone, so that it gives the same figures on processors
// without the x87.
//
// Encodings the x87 does not compute with (unnormals, pseudo-NaNs and
// pseudo-infinities) are invalid operands: arithmetic on them gives the default
// NaN and comparisons are unordered. Pseudo-denormals count by their value, as
// on the x87; no operation produces one.
#include <cstdint>
#include <limits>

namespace rtl {

class SoftExtended {
public:
    constexpr SoftExtended() = default;
    SoftExtended(double value);         // exact; a signalling NaN is quietened
    SoftExtended(std::int32_t value);   // exact

    static constexpr SoftExtended fromFields(std::uint64_t significand, std::uint16_t signAndExponent) {
        SoftExtended value;
        value.significand_ = significand;
        value.signAndExponent_ = signAndExponent;
        return value;
    }
    constexpr std::uint64_t significand() const { return significand_; }
    constexpr std::uint16_t signAndExponent() const { return signAndExponent_; }

    // The x87's store to a 64-bit double: one rounding to nearest even, double
    // denormals, infinity beyond the double range, NaN stays NaN.
    explicit operator double() const;

    friend SoftExtended operator+(SoftExtended a, SoftExtended b);
    friend SoftExtended operator-(SoftExtended a, SoftExtended b);
    friend SoftExtended operator*(SoftExtended a, SoftExtended b);
    friend SoftExtended operator/(SoftExtended a, SoftExtended b);
    friend constexpr SoftExtended operator-(SoftExtended a) {
        return fromFields(a.significand_, static_cast<std::uint16_t>(a.signAndExponent_ ^ 0x8000));
    }
    friend SoftExtended& operator+=(SoftExtended& a, SoftExtended b) { return a = a + b; }
    friend SoftExtended& operator-=(SoftExtended& a, SoftExtended b) { return a = a - b; }
    friend SoftExtended& operator*=(SoftExtended& a, SoftExtended b) { return a = a * b; }
    friend SoftExtended& operator/=(SoftExtended& a, SoftExtended b) { return a = a / b; }

    // Ordered as the x87 compares: NaN is unordered (every comparison false but
    // !=), and -0 == +0.
    friend bool operator==(SoftExtended a, SoftExtended b);
    friend bool operator<(SoftExtended a, SoftExtended b);
    friend bool operator<=(SoftExtended a, SoftExtended b);
    friend bool operator!=(SoftExtended a, SoftExtended b) { return !(a == b); }
    friend bool operator>(SoftExtended a, SoftExtended b) { return b < a; }
    friend bool operator>=(SoftExtended a, SoftExtended b) { return b <= a; }

private:
    std::uint64_t significand_ = 0;
    std::uint16_t signAndExponent_ = 0;
};

// Also NaN for the encodings the x87 does not compute with, which compare
// unordered like a NaN.
bool isNan(SoftExtended value);
bool isInf(SoftExtended value);
bool isFinite(SoftExtended value);
bool signBit(SoftExtended value);
// The x87's rounding to an integer (FRNDINT) with rounding control up.
SoftExtended ceil(SoftExtended value);

}  // namespace rtl

template <>
class std::numeric_limits<rtl::SoftExtended> {
    using E = rtl::SoftExtended;

public:
    static constexpr bool is_specialized = true;
    static constexpr bool is_signed = true;
    static constexpr bool is_integer = false;
    static constexpr bool is_exact = false;
    static constexpr bool is_iec559 = true;
    static constexpr bool is_bounded = true;
    static constexpr bool has_infinity = true;
    static constexpr bool has_quiet_NaN = true;
    static constexpr bool has_signaling_NaN = true;
    static constexpr std::float_denorm_style has_denorm = std::denorm_present;
    static constexpr std::float_round_style round_style = std::round_to_nearest;
    static constexpr int radix = 2;
    static constexpr int digits = 64;
    static constexpr int digits10 = 18;
    static constexpr int max_digits10 = 21;
    static constexpr int min_exponent = -16381;
    static constexpr int max_exponent = 16384;
    static constexpr int min_exponent10 = -4931;
    static constexpr int max_exponent10 = 4932;

    static constexpr E min() { return E::fromFields(0x8000000000000000, 0x0001); }
    static constexpr E max() { return E::fromFields(0xFFFFFFFFFFFFFFFF, 0x7FFE); }
    static constexpr E lowest() { return E::fromFields(0xFFFFFFFFFFFFFFFF, 0xFFFE); }
    static constexpr E epsilon() { return E::fromFields(0x8000000000000000, 0x3FFF - 63); }
    static constexpr E round_error() { return E::fromFields(0x8000000000000000, 0x3FFE); }
    static constexpr E denorm_min() { return E::fromFields(0x0000000000000001, 0x0000); }
    static constexpr E infinity() { return E::fromFields(0x8000000000000000, 0x7FFF); }
    static constexpr E quiet_NaN() { return E::fromFields(0xC000000000000000, 0x7FFF); }
    static constexpr E signaling_NaN() { return E::fromFields(0xA000000000000000, 0x7FFF); }
};

#pragma once
// Extended values for the test tables, written the same whichever type
// Extended is (the x87's long double or the software type): exactly from a
// hex literal, as the value nearest a decimal text, and a value's neighbours.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "rtl/extended_layout.h"
#include "rtl/nearest_extended.h"
#include "rtl/read_syntax.h"

namespace test {

using rtl::Extended;
namespace x87 = rtl::x87;

constexpr std::uint64_t integerBit = std::uint64_t{1} << 63;

// A long double literal of at most 64 significant bits within the extended
// range, which both an x87 and a quadruple long double hold exactly.
inline Extended exactly(long double value) {
    const std::uint16_t sign = std::signbit(value) ? x87::signMask : 0;
    if (value == 0) return x87::fromFields(0, sign);
    int exponent = 0;
    const long double fraction = std::frexp(std::fabs(value), &exponent);  // in [0.5, 1)
    auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    const int top = exponent - 1;
    if (top < x87::minExponent) return x87::fromFields(significand >> (x87::minExponent - top), sign);
    return x87::fromFields(significand, static_cast<std::uint16_t>(sign | (top + x87::exponentBias)));
}

// The extended value nearest a decimal text such as "2.675" or "-1e-4000".
inline Extended nearest(std::string_view text) {
    const auto decimal = *rtl::scanDecimal(text, ".");
    const std::string digits = std::string(decimal.whole) + std::string(decimal.fraction);
    const Extended magnitude =
        rtl::nearestExtended(digits, decimal.exponent - static_cast<long long>(decimal.fraction.size()));
    return decimal.negative ? -magnitude : magnitude;
}

// The neighbours of a finite value, one step away from zero or towards it (not
// from zero itself).
inline Extended nextAwayFromZero(Extended value) {
    x87::Fields f = x87::fieldsOf(value);
    const bool subnormal = (f.signAndExponent & x87::exponentMask) == 0;
    if (++f.significand == 0) {
        f.significand = integerBit;
        ++f.signAndExponent;
    } else if (subnormal && f.significand == integerBit) {
        ++f.signAndExponent;  // the smallest normal value
    }
    return x87::fromFields(f.significand, f.signAndExponent);
}

inline Extended nextTowardZero(Extended value) {
    x87::Fields f = x87::fieldsOf(value);
    const int biased = f.signAndExponent & x87::exponentMask;
    if (f.significand == integerBit && biased > 0) {
        --f.signAndExponent;
        f.significand = biased > 1 ? ~std::uint64_t{0} : integerBit - 1;
    } else {
        --f.significand;
    }
    return x87::fromFields(f.significand, f.signAndExponent);
}

// "3FFB:CCCCCCCCCCCCCCCD": the fields, for messages.
inline std::string bits(Extended value) {
    const x87::Fields f = x87::fieldsOf(value);
    char text[24];
    std::snprintf(text, sizeof text, "%04X:%016llX", static_cast<unsigned>(f.signAndExponent),
                  static_cast<unsigned long long>(f.significand));
    return text;
}

inline bool sameBits(Extended a, Extended b) { return bits(a) == bits(b); }

}  // namespace test

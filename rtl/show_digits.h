#pragma once
// A finite value as 18 significant decimal digits, and the rounding of those
// digits at a given digit: the steps that showing a number is built from.
#include <array>

#include "rtl/extended.h"

namespace rtl {

// ±d0.d1d2…d17 × 10^exponent, the digits as the characters '0' to '9'.
// d0 is '0' only when the value is zero.
struct DecimalDigits {
    static constexpr int count = 18;

    bool negative = false;
    std::array<char, count> digits{};
    int exponent = 0;

    bool isZero() const { return digits[0] == '0'; }
    bool operator==(const DecimalDigits&) const = default;
};

// The finite value correctly rounded to 18 significant digits, ties to even,
// from the value's bits alone. Values from 2^-60 to below 2^64 take a short
// exact path in 128-bit integers; all others an exact one in big integers.
DecimalDigits decimalDigits(Extended value);

// Keeps the first `kept` digits and rounds at the next one, halves away from
// zero; a carry out of the first digit raises the exponent. Keeping no digits
// leaves zero or, when the first digit is 5 or more, 1 × 10^(exponent + 1).
void roundToDigits(DecimalDigits& number, int kept);

}  // namespace rtl

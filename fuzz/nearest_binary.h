#pragma once
// Exact rounding of a decimal to the nearest binary floating-point number.
#include <cstdint>

#include "big_int.h"
#include "decimal.h"

namespace ref {

struct BinaryFormat {
    int precision;    // significand bits, the leading one included
    int minExponent;  // of the smallest normal number
    int maxExponent;  // of the largest finite number
};
inline constexpr BinaryFormat doubleFormat{53, -1022, 1023};
inline constexpr BinaryFormat extendedFormat{64, -16382, 16383};

// A magnitude: significand * 2^exponent, or beyond the format's range.
struct BinaryValue {
    bool infinite = false;
    std::uint64_t significand = 0;
    int exponent = 0;
};

// numerator / denominator (both non-zero) rounded to the nearest number of the
// format, ties to even, subnormals included; infinite when that is beyond range.
BinaryValue nearestBinary(const BigInt& numerator, const BigInt& denominator, BinaryFormat format);

// The magnitude of a decimal, rounded the same way; zero digits give zero.
BinaryValue nearestBinary(const Decimal& decimal, BinaryFormat format);

// The finite magnitudes as machine numbers (exact: scaling by a power of two).
double toDouble(const BinaryValue& value);
long double toExtended(const BinaryValue& value);

}  // namespace ref

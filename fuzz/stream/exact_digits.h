#pragma once
// Binary numbers written out exactly in decimal, for texts that sit right on a
// rounding boundary.
#include <cstdint>

#include "decimal.h"

namespace stream {

// (significand + 1/2 if plusHalf) * 2^exponent as digits * 10^power, exactly: the
// value, or with plusHalf the point halfway to the next multiple of 2^exponent.
ref::Decimal exactDecimal(std::uint64_t significand, int exponent, bool plusHalf);

// The digits one unit lower in the last place (borrowing); all-zero digits stay.
void decrementLastDigit(ref::Decimal& decimal);

}  // namespace stream

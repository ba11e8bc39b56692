#pragma once
// The exact rounding of a decimal to the nearest extended value, built bit by
// bit without the library's conversions, so that every platform agrees.
#include <string_view>

#include "rtl/extended.h"

namespace rtl {

// digits × 10^exponent (digits: '0' to '9', any number of leading or trailing
// zeros) rounded to the nearest extended value, ties to even, subnormals
// included; infinity beyond the largest finite value. The work grows with the
// number of significant digits; reading passes at most 5001.
Extended nearestExtended(std::string_view digits, long long exponent);

}  // namespace rtl

#pragma once
// Showing a number: fixed-point formatting with 10 significant digits.
#include <string>

#include "rtl/decimal_separator.h"
#include "rtl/extended.h"

namespace rtl {

// Formats a value in fixed-point notation with `decimals` decimals (0 or 2),
// the given separator and no thousands separators; a magnitude of 10^10 or more
// after rounding is written in exponent form ("1,23456789E10").
std::string showNumber(Extended value, int decimals, Separator separator);

// The value taken to at most `significant` significant digits by the same
// rounding (first to 18 significant digits, then halves away from zero),
// converted back to the nearest extended value.
Extended roundToSignificant(Extended value, int significant);

}  // namespace rtl

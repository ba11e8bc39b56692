#pragma once
// What showing a number must give: the exact value taken to 18 significant
// digits (ties to even), then rounded at the last shown decimal or the 10th
// significant digit, whichever comes first, halves away from zero.
#include <string>
#include <string_view>

#include "decimal.h"

namespace ref {

// The value as shown: at most 10 significant digits, positive when zero.
// Requires a finite value and decimals >= 0.
Decimal roundForShowing(long double value, int decimals);

// The value taken to `significant` (1 to 18) significant digits by the same two
// steps; zero stays zero.
Decimal roundToSignificantDigits(long double value, int significant);

// The shown text, the separator given as UTF-8: fixed-point with `decimals`
// decimals, or exponent form from 10^10 on; "INF", "-INF", "NAN" when not finite.
std::string showText(long double value, int decimals, std::string_view separator);

// The text for a rounded value, as showText writes it.
std::string formatShown(const Decimal& rounded, int decimals, std::string_view separator);

}  // namespace ref

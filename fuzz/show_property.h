#pragma once
// Showing a value must match the reference's exact rounding, and the shown
// text must read back as the value rounded as shown.
#include <span>

#include "separators.h"

namespace fuzz {

// Checks showNumber at 0 and 2 decimals with each separator, and
// roundToSignificant at 10 and at `significant` (1 to 18) digits.
void checkShowing(long double value, std::span<const SeparatorForm> separators, int significant);

}  // namespace fuzz

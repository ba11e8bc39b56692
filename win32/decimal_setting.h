#pragma once
// The decimal separator of the user's regional settings.
#include "rtl/decimal_separator.h"

namespace win32 {

// Read afresh each time, so a changed setting counts at once.
rtl::Separator userDecimalSeparator();

}  // namespace win32

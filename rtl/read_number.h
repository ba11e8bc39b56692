#pragma once
// Reading a field: the text-to-number conversion under the regional settings.
#include <string_view>

#include "rtl/decimal_separator.h"

namespace rtl {

// Reads a field's text (UTF-8) as a number and stores it as a double.
// Fails with "'<text>' ist kein gültiger Gleitkommawert" when the text is not a
// number (the text exactly as typed), or with "Gleitkommaüberlauf" when the
// number is beyond the double range. The result is the correctly rounded
// nearest double; a number too small for a double becomes the nearest double.
double readNumber(std::string_view text, Separator separator);

}  // namespace rtl

#pragma once
// Which texts are numbers: blanks, sign, digits with one separator, exponent
// (digits taken only while the exponent is below 500), blanks.
#include <optional>
#include <string_view>

#include "decimal.h"

namespace ref {

// The decimal a text writes, or nothing when it is not a number. The separator
// is given as its UTF-8 bytes and must be neither empty nor a character the
// rest of the syntax uses.
std::optional<Decimal> parseNumberText(std::string_view text, std::string_view separator);

}  // namespace ref

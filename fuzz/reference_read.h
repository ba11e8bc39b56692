#pragma once
// What reading a field's text must give: a double, an overflow, or not a number.
#include <string_view>

#include "decimal.h"

namespace ref {

enum class ReadKind { value, overflow, notANumber };

struct ReadOutcome {
    ReadKind kind = ReadKind::notANumber;
    double value = 0;  // for ReadKind::value
};

// The outcome for a decimal: the nearest double (the sign kept, also on zero);
// an overflow when that double is infinite, but not a number when even the
// nearest extended value is infinite.
ReadOutcome readDecimal(const Decimal& decimal);

// The outcome for a text, with the separator as UTF-8.
ReadOutcome readText(std::string_view text, std::string_view separator);

}  // namespace ref

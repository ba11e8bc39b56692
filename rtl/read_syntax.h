#pragma once
// Which field texts are numbers: the syntax step of reading a field.
#include <optional>
#include <string_view>

namespace rtl {

// A number text taken apart: its sign, the digits before and after the decimal
// separator (either may be empty) and the exponent's value (|exponent| <= 4999).
struct DecimalText {
    bool negative = false;
    std::string_view whole;
    std::string_view fraction;
    int exponent = 0;
};

// Takes a field text apart, or gives nothing when it is not a number: blanks,
// sign, digits, separator (UTF-8), digits, exponent, blanks, in that order.
std::optional<DecimalText> scanDecimal(std::string_view text, std::string_view separator);

}  // namespace rtl

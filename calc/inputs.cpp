/*
 * Moves values between a window's text fields and the calculations' variables; reading comes
 * first, because the limits are checked on the stored values.
 */
#include "calc/inputs.h"

#include <string>

#include "rtl/read_number.h"
#include "rtl/show_number.h"

namespace calc {

void readInputs(const Window& window, std::span<const Input> inputs) {
    // An unreadable text throws and leaves this value and the later ones unassigned.
    for (const Input& input : inputs) {
        *input.value = rtl::readNumber(window.text(input.field), window.decimalSeparator());
    }
}

namespace {

// The limit that `value` lies beyond, if any.
std::optional<int> limitPassed(const Input& input, double value) {
    // Strict comparison: with a limit of 999, 999 keeps its typed text and 1000 becomes 999.
    if (value > input.upper) return input.upper;
    if (input.lower && value < *input.lower) return input.lower;
    return std::nullopt;
}

}  // namespace

void applyLimits(Window& window, std::span<const Input> inputs) {
    for (const Input& input : inputs) {
        if (const std::optional<int> limit = limitPassed(input, *input.value)) {
            *input.value = *limit;
            window.setText(input.field, std::to_string(*limit));  // digits and a sign: alike under every separator
        }
    }
}

void showIn(Window& window, Field field, rtl::Extended value, int decimals) {
    window.setText(field, rtl::showNumber(value, decimals, window.decimalSeparator()));
}

}  // namespace calc

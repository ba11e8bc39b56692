#include "calc/inputs.h"

#include "rtl/read_number.h"
#include "rtl/show_number.h"

namespace calc {

void readInputs(const Window& window, std::span<const Input> inputs) {
    for (const Input& input : inputs) {
        *input.value = rtl::readNumber(window.text(input.field), window.decimalSeparator());
    }
}

void applyLimits(Window& window, std::span<const Input> inputs) {
    for (const Input& input : inputs) {
        double& value = *input.value;
        if (value > input.upper) {
            value = input.upper;
            window.setText(input.field, input.upperText);
        } else if (input.lower && value < *input.lower) {
            value = *input.lower;
            window.setText(input.field, input.lowerText);
        }
    }
}

void showIn(Window& window, Field field, rtl::Extended value, int decimals) {
    window.setText(field, rtl::showNumber(value, decimals, window.decimalSeparator()));
}

}  // namespace calc

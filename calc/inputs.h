#pragma once
// Reading a calculation's input fields and applying their limits.
#include <optional>
#include <span>

#include "calc/window.h"
#include "rtl/extended.h"

namespace calc {

// One input: its field, where its value goes, and its limits. A value beyond a
// limit (strictly) is replaced by the limit and the field shows the limit's
// text. The lower limit is tested only when the upper one did not apply.
struct Input {
    Field field;
    double* value;
    double upper;
    const char* upperText;
    std::optional<double> lower = std::nullopt;
    const char* lowerText = nullptr;
};

// Reads every input's field into its value, in order; each is stored as a
// double right after its field is read.
void readInputs(const Window& window, std::span<const Input> inputs);

// Applies the limits, in order, writing corrected texts back.
void applyLimits(Window& window, std::span<const Input> inputs);

// Writes a value with the given number of decimals.
void showIn(Window& window, Field field, rtl::Extended value, int decimals);

}  // namespace calc

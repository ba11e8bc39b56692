#pragma once
// The steps the calculations share: reading their input fields, applying
// their limits, writing their results.
#include <optional>
#include <span>

#include "calc/window.h"
#include "rtl/extended.h"

namespace calc {

// What a result field shows for a defender that cannot be beaten.
inline constexpr const char* invincible = "Unbesiegbar!";

// One input: its field, where its value goes, and its limits, whole numbers.
// A value beyond a limit (strictly) is replaced by the limit and the field
// shows the limit's digits. The lower limit is tested only when the upper
// one did not apply.
struct Input {
    Field field;
    double* value;
    int upper;
    std::optional<int> lower = std::nullopt;
};

// Reads every input's field into its value, in order; each is stored as a
// double right after its field is read.
void readInputs(const Window& window, std::span<const Input> inputs);

// Applies the limits, in order, writing corrected texts back.
void applyLimits(Window& window, std::span<const Input> inputs);

// Writes a value with the given number of decimals.
void showIn(Window& window, Field field, rtl::Extended value, int decimals);

}  // namespace calc

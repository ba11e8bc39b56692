#pragma once
// A chart axis's scale: round tick values (1, 2 or 5 times a power of ten),
// their labels, and the mapping from values to pixels.
#include <cstdint>
#include <string>
#include <vector>

#include "rtl/decimal_separator.h"

namespace form::chart {

// Where an axis ends: at the data's own range (the x axis, from the first
// varied value to the last), or widened to the ticks just outside it.
enum class Ends { Data, Ticks };

struct ScaleRequest {
    double low, high;  // the data's range; equal for one value
    int maxTicks;      // at least 2
    Ends ends;
    bool wholeSteps;   // steps of at least 1 (a count)
    rtl::Separator separator;
};

struct TickMark {
    double value;
    std::string label;
};

struct Scale {
    double low, high;  // the axis's ends, low < high
    std::vector<TickMark> ticks;

    // The pixel for a value where the axis runs from `from` (at low) to `to`.
    double position(double value, double from, double to) const;
};

// The scale with the finest round step that gives at most `maxTicks` ticks.
// A range of one value (or one too narrow to label, below 1e-12 of its
// magnitude) becomes a range around it: a tenth of its magnitude either side,
// or 1 either side of zero.
Scale niceScale(const ScaleRequest& request);

// A tick's label for the value units × 10^exponent, where 10^exponent is the
// scale's step's power of ten: fixed notation with just the decimals the step
// needs, or exponent notation in the main window's style ("2,5E-9", "1E10")
// when `exponentForm`. A leading "-" and no thousands separators.
std::string tickLabel(std::int64_t units, int exponent, bool exponentForm, rtl::Separator separator);

}  // namespace form::chart

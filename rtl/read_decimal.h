#pragma once
// The exact conversion of a number text's digits to the nearest double.
#include "rtl/read_syntax.h"

namespace rtl {

// Where a number lies: within the double range (too small ones included), beyond
// the double range but within the extended range, or beyond both.
enum class Range { fitsDouble, beyondDouble, beyondExtended };

struct Conversion {
    Range range = Range::fitsDouble;
    double value = 0;  // the correctly rounded nearest double when it fits
};

Conversion toDouble(const DecimalText& decimal);

}  // namespace rtl

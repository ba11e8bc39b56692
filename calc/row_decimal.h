#pragma once
// Exact decimals for the series' rows: "von", "bis" and "Schrittweite" as
// typed, and von + i * Schrittweite without any rounding, so that a row shows
// 0,3 where a double would hold 0,30000000000000004.
#include <cstddef>
#include <string>
#include <string_view>

#include "rtl/decimal_separator.h"

namespace calc {

// ±digits × 10^exponent; digits has no leading or trailing zeros, and zero
// has none at all (and is never negative).
struct RowDecimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;

    bool isZero() const { return digits.empty(); }
};

// A field text read by the main window's rule as the exact decimal it
// writes; fails as the main window's reading does (rtl::Failure) when the
// text is not a number or beyond the double range.
RowDecimal readRowDecimal(std::string_view text, rtl::Separator separator);

// a + b × factor, exactly.
RowDecimal addMultiple(const RowDecimal& a, const RowDecimal& b, std::size_t factor);

// <0, 0 or >0 as a is below, equal to or above b.
int compare(const RowDecimal& a, const RowDecimal& b);

// All the digits, with that separator: in fixed notation for magnitudes from
// 10^-6 to below 10^21 ("0,3", "-0,000001", "100000000000000000000"), else
// in the main window's exponent style ("1E21", "2,5E-7"); zero as "0".
std::string decimalText(const RowDecimal& value, std::string_view separator);

}  // namespace calc

#pragma once
// Extended (x87 80-bit) arithmetic for formula intermediates, and the checked
// operations whose failures end a calculation.
#include <limits>

namespace rtl {

using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64,
              "intermediates need the x87 extended format (64-bit significand)");

// a / b; fails with "Gleitkommadivision durch Null" for b == 0, or with
// "Ungültige Gleitkommaoperation" for 0 / 0.
Extended divide(Extended a, Extended b);

// Stores an extended value into a double variable; fails with
// "Gleitkommaüberlauf" when it does not fit. A tiny value becomes the nearest
// double, possibly zero, without failing.
double store(Extended value);

}  // namespace rtl

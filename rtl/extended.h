#pragma once
// Extended (x87 80-bit) arithmetic for formula intermediates, and the checked
// operations whose failures end a calculation. Where the processor has the
// format (long double on x86 with g++ and MinGW-w64) the hardware computes;
// elsewhere, or with the build option SOFT_EXTENDED, the software type does,
// bit for bit the same. Both read the same through the names below.
#include <cmath>
#include <limits>

#include "rtl/soft_extended.h"

namespace rtl {

#if RTL_SOFT_EXTENDED
using Extended = SoftExtended;
#else
using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64 && std::numeric_limits<Extended>::max_exponent == 16384,
              "intermediates need the x87 extended format (64-bit significand); build with SOFT_EXTENDED");
#endif

// long double under the names the software type has (beside it), so that code
// reads the same with either.
inline bool isNan(long double value) { return std::isnan(value); }
inline bool isInf(long double value) { return std::isinf(value); }
inline bool isFinite(long double value) { return std::isfinite(value); }
inline bool signBit(long double value) { return std::signbit(value); }
inline long double ceil(long double value) { return std::ceil(value); }

// The checks below for either type: SoftExtended always, long double where it
// computes on the x87, so that a test compares the two.
template <typename E> E checkedDivide(E a, E b);
template <typename E> double checkedStore(E value);

// a / b; fails with "Gleitkommadivision durch Null" for b == 0, or with
// "Ungültige Gleitkommaoperation" for 0 / 0.
inline Extended divide(Extended a, Extended b) { return checkedDivide(a, b); }

// Stores an extended value into a double variable; fails with
// "Gleitkommaüberlauf" when it does not fit. A tiny value becomes the nearest
// double, possibly zero, without failing.
inline double store(Extended value) { return checkedStore(value); }

}  // namespace rtl

/*
 * Turns division by zero, NaN and overflow into Failure exceptions instead of letting them pass on
 * as special values.
 */
#include "rtl/extended.h"

#include "rtl/failure.h"

namespace rtl {

template <typename E>
E checkedDivide(E a, E b) {
    if (b == 0) {
        // A NaN divided by zero counts as invalid, like 0 / 0.
        throw Failure(a == 0 || isNan(a) ? texts::invalidOperation : texts::divisionByZero);
    }
    return a / b;
}

template <typename E>
double checkedStore(E value) {
    if (isNan(value)) throw Failure(texts::invalidOperation);
    const double stored = static_cast<double>(value);
    // Tested after rounding to double, so an already infinite value fails too.
    if (std::isinf(stored)) throw Failure(texts::overflow);
    return stored;
}

template SoftExtended checkedDivide(SoftExtended, SoftExtended);
template double checkedStore(SoftExtended);
#if !RTL_SOFT_EXTENDED
template long double checkedDivide(long double, long double);
template double checkedStore(long double);
#endif

}  // namespace rtl

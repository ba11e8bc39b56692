#include "rtl/extended.h"

#include "rtl/failure.h"

namespace rtl {

Extended divide(Extended a, Extended b) {
    if (b == 0) {
        throw Failure(a == 0 || isNan(a) ? texts::invalidOperation : texts::divisionByZero);
    }
    return a / b;
}

double store(Extended value) {
    if (isNan(value)) throw Failure(texts::invalidOperation);
    const double stored = static_cast<double>(value);
    if (std::isinf(stored)) throw Failure(texts::overflow);
    return stored;
}

}  // namespace rtl

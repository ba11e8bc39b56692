#pragma once
// An exact decimal number: (-1)^negative * digits * 10^exponent.
#include <string>

namespace ref {

struct Decimal {
    bool negative = false;
    std::string digits;  // decimal digits, possibly with leading zeros, possibly empty (zero)
    int exponent = 0;
};

}  // namespace ref

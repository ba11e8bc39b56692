#pragma once
// The first step of showing: the exact binary value of an extended number
// rounded to 18 significant decimal digits, exact ties to even.
#include <cstdint>

namespace ref {

struct EighteenDigits {
    bool negative = false;
    std::uint64_t digits = 0;  // from 10^17 to 10^18 - 1; 0 for a zero value
    int exponent = 0;          // the value is digits * 10^exponent
};

// Requires a finite value.
EighteenDigits eighteenDigits(long double value);

}  // namespace ref

#pragma once
// Unsigned integers of any size, with just the operations that exact rounding
// between decimal and binary needs.
#include <cstdint>
#include <string_view>
#include <vector>

namespace rtl {

__extension__ typedef unsigned __int128 Wide;

class BigNatural {
public:
    BigNatural() = default;
    explicit BigNatural(std::uint64_t value) {
        for (; value != 0; value >>= 32) limbs_.push_back(static_cast<std::uint32_t>(value));
    }

    // The integer that a string of decimal digits writes.
    static BigNatural fromDigits(std::string_view digits);

    bool isZero() const { return limbs_.empty(); }
    int bitLength() const;

    BigNatural& multiplyByPowerOfTen(int exponent);   // exponent >= 0
    BigNatural& multiplyByPowerOfFive(int exponent);  // exponent >= 0
    BigNatural& shiftLeft(int bits);                  // bits >= 0
    BigNatural& subtract(const BigNatural& smaller);  // requires smaller <= *this

    friend int compare(const BigNatural& a, const BigNatural& b);  // <0, 0 or >0

private:
    void multiplyAdd(std::uint32_t factor, std::uint32_t addend);

    std::vector<std::uint32_t> limbs_;  // least significant first, no leading zero limbs
};

// A quotient known to have at most `bits` bits (up to 128), and whether the
// division left a remainder.
struct SmallQuotient {
    Wide value;
    bool inexact;
};

// numerator / denominator, bit by bit, shifting the remainder past a fixed
// divisor: the quotient must be below 2^bits.
SmallQuotient smallQuotient(BigNatural numerator, BigNatural denominator, int bits);

}  // namespace rtl

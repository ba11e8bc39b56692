#pragma once
// Unsigned integers of any size, with just the operations that exact decimal
// to binary rounding needs.
#include <cstdint>
#include <string_view>
#include <vector>

namespace rtl {

class BigNatural {
public:
    BigNatural() = default;
    explicit BigNatural(std::uint32_t value) {
        if (value != 0) limbs_.push_back(value);
    }

    // The integer that a string of decimal digits writes.
    static BigNatural fromDigits(std::string_view digits);

    bool isZero() const { return limbs_.empty(); }
    int bitLength() const;

    BigNatural& multiplyByPowerOfTen(int exponent);  // exponent >= 0
    BigNatural& shiftLeft(int bits);                  // bits >= 0
    BigNatural& subtract(const BigNatural& smaller);  // requires smaller <= *this

    friend int compare(const BigNatural& a, const BigNatural& b);  // <0, 0 or >0

private:
    void multiplyAdd(std::uint32_t factor, std::uint32_t addend);

    std::vector<std::uint32_t> limbs_;  // least significant first, no leading zero limbs
};

}  // namespace rtl

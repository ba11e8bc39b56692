#pragma once
// Unsigned integers of any size, with just the operations exact decimal-binary
// conversion needs. Slow and simple on purpose: this is the yardstick.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ref {

class BigInt {
public:
    BigInt() = default;
    explicit BigInt(std::uint64_t value);

    // The integer that a string of decimal digits writes.
    static BigInt fromDigits(std::string_view digits);

    bool isZero() const { return limbs_.empty(); }
    int bitLength() const;

    // 10^exponent for exponent >= 0.
    static BigInt powerOfTen(int exponent);

    BigInt& multiply(std::uint32_t factor);
    BigInt& multiply(const BigInt& factor);
    BigInt& add(std::uint32_t addend);
    BigInt& multiplyByPowerOfTen(int exponent);
    BigInt& shiftLeft(int bits);
    BigInt& shiftRightOne();
    // Requires smaller <= *this.
    BigInt& subtract(const BigInt& smaller);

    friend int compare(const BigInt& a, const BigInt& b);

private:
    void trim();

    std::vector<std::uint32_t> limbs_;  // least significant first, no leading zero limbs
};

// floor(dividend / divisor), and the sign of (2 * remainder - divisor): where
// the remainder lies against one half. Requires dividend < divisor * 2^64.
struct Division {
    std::uint64_t quotient;
    int remainderAgainstHalf;
};
Division divide(BigInt dividend, const BigInt& divisor);

}  // namespace ref

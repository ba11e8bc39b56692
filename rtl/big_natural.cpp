/*
 * Does the arithmetic of unsigned integers held as 32-bit limbs, least significant first. Zero is
 * the empty vector and the top limb is never zero; size, comparison and bit length rely on that,
 * so each operation keeps it. Digits and powers come in through multiplyAdd, while smallQuotient
 * divides using only shifts, comparisons and subtractions.
 */
#include "rtl/big_natural.h"

#include <algorithm>
#include <bit>

namespace rtl {
namespace {

constexpr int limbBits = 32;

// Powers of ten that fit a limb, 10^0 to 10^9.
constexpr std::uint32_t smallPowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000,
                                              1000000000};
constexpr int largestSmallPower = 9;

// Powers of five that fit a limb, 5^0 to 5^13.
constexpr std::uint32_t smallPowersOfFive[] = {1,       5,        25,        125,       625,        3125,      15625,
                                               78125,   390625,   1953125,   9765625,   48828125,   244140625,
                                               1220703125};
constexpr int largestSmallPowerOfFive = 13;

}  // namespace

// Takes nine digits at a time from the front: "12345678901" gives 123456789, then × 100 + 1. The
// characters must be digits, as none is checked; an empty string or zeros alone give zero.
BigNatural BigNatural::fromDigits(std::string_view digits) {
    BigNatural number;
    while (!digits.empty()) {
        const std::size_t length = std::min<std::size_t>(digits.size(), largestSmallPower);
        std::uint32_t chunk = 0;
        for (const char digit : digits.substr(0, length)) chunk = chunk * 10 + static_cast<std::uint32_t>(digit - '0');
        number.multiplyAdd(smallPowersOfTen[length], chunk);
        digits.remove_prefix(length);
    }
    return number;
}

int BigNatural::bitLength() const {
    if (limbs_.empty()) return 0;
    // The limbs {0, 1}, which are 2^32, give 32 + 1 = 33.
    return static_cast<int>(limbs_.size() - 1) * limbBits + std::bit_width(limbs_.back());
}

BigNatural& BigNatural::multiplyByPowerOfFive(int exponent) {
    for (; exponent > 0; exponent -= largestSmallPowerOfFive) {
        multiplyAdd(smallPowersOfFive[std::min(exponent, largestSmallPowerOfFive)], 0);
    }
    return *this;
}

// 10^n = 5^n × 2^n: more factors to a limb, and a shorter number to multiply.
BigNatural& BigNatural::multiplyByPowerOfTen(int exponent) { return multiplyByPowerOfFive(exponent).shiftLeft(exponent); }

BigNatural& BigNatural::shiftLeft(int bits) {
    // Zero must stay empty: whole limbs inserted below would leave it with zero limbs.
    if (limbs_.empty() || bits == 0) return *this;
    const int whole = bits / limbBits;
    const int part = bits % limbBits;
    // With part 0 the carry would shift a 32-bit limb by 32, which is undefined.
    if (part != 0) {
        std::uint32_t carry = 0;
        for (std::uint32_t& limb : limbs_) {
            const std::uint32_t shifted = (limb << part) | carry;
            carry = limb >> (limbBits - part);
            limb = shifted;
        }
        if (carry != 0) limbs_.push_back(carry);
    }
    limbs_.insert(limbs_.begin(), static_cast<std::size_t>(whole), 0);
    return *this;
}

BigNatural& BigNatural::subtract(const BigNatural& smaller) {
    std::uint32_t borrow = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        // 64 bits, because a full limb plus the borrow reaches 2^32.
        const std::uint64_t taken = std::uint64_t{i < smaller.limbs_.size() ? smaller.limbs_[i] : 0} + borrow;
        borrow = limbs_[i] < taken ? 1 : 0;
        limbs_[i] = static_cast<std::uint32_t>(limbs_[i] - taken);
        // Past the smaller number's limbs and with no borrow left, the higher limbs stay as they
        // are.
        if (borrow == 0 && i + 1 >= smaller.limbs_.size()) break;
    }
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
    return *this;
}

int compare(const BigNatural& a, const BigNatural& b) {
    // With no leading zero limbs, the longer number is the larger.
    if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
    for (std::size_t i = a.limbs_.size(); i-- > 0;) {
        if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    }
    return 0;
}

// Long division from the top bit down. With 7 / 2 and 2 bits the divisor becomes 4: 7 leaves 3 and
// gives a 1, 3 doubles to 6, leaves 2 and gives a 1, so the result is 3, inexact. A quotient below
// 2^bits keeps the numerator under twice the divisor, so one subtraction a step is enough.
SmallQuotient smallQuotient(BigNatural numerator, BigNatural denominator, int bits) {
    denominator.shiftLeft(bits - 1);
    Wide quotient = 0;
    for (int bit = 0; bit < bits; ++bit) {
        if (bit > 0) numerator.shiftLeft(1);
        quotient <<= 1;
        if (compare(numerator, denominator) >= 0) {
            numerator.subtract(denominator);
            quotient |= 1;
        }
    }
    return {quotient, !numerator.isZero()};
}

void BigNatural::multiplyAdd(std::uint32_t factor, std::uint32_t addend) {
    std::uint64_t carry = addend;
    for (std::uint32_t& limb : limbs_) {
        // Cannot overflow: (2^32 - 1)^2 plus a carry below 2^32 stays under 2^64.
        carry += std::uint64_t{limb} * factor;
        limb = static_cast<std::uint32_t>(carry);
        carry >>= limbBits;
    }
    if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
}

}  // namespace rtl

/*
 * Turns a binary significand and exponent into exact decimal digits by multiplying a big integer
 * by powers of two or five, so nothing is rounded. exactDecimal loads the significand into
 * DecimalLimbs, scales it and reads the digits back as text. decrementLastDigit then works on such
 * text alone, without the limbs.
 */
#include "exact_digits.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace stream {
namespace {

constexpr std::uint32_t limbBase = 1'000'000'000;  // nine decimal digits a limb
constexpr int largestTwoStep = 31;                 // 2^31 * 10^9 fits 64 bits
constexpr int largestFiveStep = 13;                // 5^13 < 2^31

// A non-negative integer in base 10^9, least significant limb first.
class DecimalLimbs {
public:
    // Zero still gets one limb, which digits() relies on when it reads the last one.
    explicit DecimalLimbs(std::uint64_t value) {
        do {
            limbs_.push_back(static_cast<std::uint32_t>(value % limbBase));
            value /= limbBase;
        } while (value != 0);
    }

    void multiplyAdd(std::uint32_t factor, std::uint32_t addend) {
        std::uint64_t carry = addend;
        for (std::uint32_t& limb : limbs_) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product % limbBase);
            carry = product / limbBase;
        }
        // With a factor of 2^31 the carry can pass 10^9, so one call may append two limbs.
        for (; carry != 0; carry /= limbBase) limbs_.push_back(static_cast<std::uint32_t>(carry % limbBase));
    }

    void multiplyByPowerOf(std::uint32_t base, int exponent, int largestStep) {
        for (; exponent > 0; exponent -= largestStep) {
            std::uint32_t factor = 1;
            for (int i = 0; i < std::min(exponent, largestStep); ++i) factor *= base;
            multiplyAdd(factor, 0);
        }
    }

    std::string digits() const {
        std::string text = std::to_string(limbs_.back());
        // Lower limbs are padded to nine digits, or inner zeros would vanish: 1000000005 is held
        // as {5, 1} and must read "1" then "000000005".
        for (std::size_t i = limbs_.size() - 1; i-- > 0;) {
            char limb[16];
            std::snprintf(limb, sizeof limb, "%09u", static_cast<unsigned>(limbs_[i]));
            text += limb;
        }
        return text;
    }

private:
    std::vector<std::uint32_t> limbs_;
};

}  // namespace

ref::Decimal exactDecimal(std::uint64_t significand, int exponent, bool plusHalf) {
    DecimalLimbs value(significand);
    if (plusHalf) {
        // m + 1/2 becomes (2m + 1) / 2, hence the lower exponent. For m = 1 and exponent -1 this
        // gives 3 * 2^-2, then 3 * 25 = 75 with power -2, which is 0.75.
        value.multiplyAdd(2, 1);
        --exponent;
    }
    // m * 2^-k = m * 5^k * 10^-k
    if (exponent >= 0) value.multiplyByPowerOf(2, exponent, largestTwoStep);
    else value.multiplyByPowerOf(5, -exponent, largestFiveStep);
    return {false, value.digits(), std::min(exponent, 0)};
}

void decrementLastDigit(ref::Decimal& decimal) {
    std::string& digits = decimal.digits;
    // Without a nonzero digit the borrow below would run off the front. The length is kept: "100"
    // becomes "099".
    if (digits.find_first_not_of('0') == digits.npos) return;
    std::size_t i = digits.size();
    while (digits[--i] == '0') digits[i] = '9';
    --digits[i];
}

}  // namespace stream

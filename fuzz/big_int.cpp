/*
 * Does unsigned arithmetic on vectors of 32-bit limbs, least significant first, with 64-bit
 * intermediates to hold the carries. Zero is the empty vector and the top limb of any other number
 * is non-zero; isZero, bitLength and compare rely on this, so operations that can leave zero limbs
 * at the top end in trim. The changing operations work in place and return *this, so calls chain.
 * divide builds on them, finding a 64-bit quotient bit by bit through compare, subtract and
 * shiftRightOne.
 */
#include "big_int.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace ref {

BigInt::BigInt(std::uint64_t value) {
    while (value != 0) {
        limbs_.push_back(static_cast<std::uint32_t>(value));
        value >>= 32;
    }
}

namespace {

constexpr std::uint32_t powersOfTen[] = {1, 10, 100, 1'000, 10'000, 100'000, 1'000'000, 10'000'000,
                                         100'000'000, 1'000'000'000};
// Nine is the most digits a step can take: 10^9 still fits a 32-bit factor, 10^10 does not.
constexpr int digitsPerStep = 9;
constexpr int cachedPowerStep = 36;  // the cache holds 10^(36 k)

}  // namespace

// Works from the front in groups of nine digits, where only the last group may be shorter, hence
// the power chosen by count: "12345678901" gives 123456789, then 123456789 * 100 + 1. Empty or
// all-zero input gives zero. Characters are not checked, so the caller must pass '0' to '9' only.
BigInt BigInt::fromDigits(std::string_view digits) {
    BigInt result;
    while (!digits.empty()) {
        const std::size_t count = std::min<std::size_t>(digits.size(), digitsPerStep);
        std::uint32_t chunk = 0;
        for (char digit : digits.substr(0, count)) chunk = chunk * 10 + static_cast<std::uint32_t>(digit - '0');
        result.multiply(powersOfTen[count]).add(chunk);
        digits.remove_prefix(count);
    }
    return result;
}

BigInt BigInt::powerOfTen(int exponent) {
    // Kept across calls and extended on demand. Exponent 100 starts from entry 2, 10^72, and the
    // remaining 28 takes factors of 10^9 three times and 10^1 once.
    static std::vector<BigInt> cache{BigInt(1)};
    const std::size_t step = static_cast<std::size_t>(exponent / cachedPowerStep);
    while (cache.size() <= step) {
        BigInt next = cache.back();
        for (int i = 0; i < cachedPowerStep; i += digitsPerStep) next.multiply(powersOfTen[digitsPerStep]);
        cache.push_back(std::move(next));
    }
    BigInt result = cache[step];
    for (int rest = exponent % cachedPowerStep; rest > 0; rest -= digitsPerStep) {
        result.multiply(powersOfTen[std::min(rest, digitsPerStep)]);
    }
    return result;
}

int BigInt::bitLength() const {
    if (limbs_.empty()) return 0;
    // Limbs below the top count in full: 2^32 is stored as {0, 1} and gives 32 + 1 = 33.
    int bits = 32 * static_cast<int>(limbs_.size() - 1);
    for (std::uint32_t top = limbs_.back(); top != 0; top >>= 1) ++bits;
    return bits;
}

BigInt& BigInt::multiply(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (auto& limb : limbs_) {
        // Cannot overflow: (2^32 - 1)^2 + (2^32 - 1) is below 2^64.
        const std::uint64_t product = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
    // Needed for a factor of 0, which turns every limb into zero.
    trim();
    return *this;
}

BigInt& BigInt::add(std::uint32_t addend) {
    std::uint64_t carry = addend;
    // Stops once the carry is used up, so adding 0 to zero appends nothing, and an appended limb
    // ends up non-zero without a trim.
    for (std::size_t i = 0; carry != 0; ++i) {
        if (i == limbs_.size()) limbs_.push_back(0);
        const std::uint64_t sum = std::uint64_t{limbs_[i]} + carry;
        limbs_[i] = static_cast<std::uint32_t>(sum);
        carry = sum >> 32;
    }
    return *this;
}

BigInt& BigInt::multiply(const BigInt& factor) {
    // Collected apart from limbs_, which is still being read; this also lets factor be *this.
    std::vector<std::uint32_t> product(limbs_.size() + factor.limbs_.size(), 0);
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < factor.limbs_.size(); ++j) {
            // The largest case, (2^32 - 1)^2 + 2 * (2^32 - 1), is exactly 2^64 - 1, so the sum
            // fits.
            const std::uint64_t sum = std::uint64_t{limbs_[i]} * factor.limbs_[j] + product[i + j] + carry;
            product[i + j] = static_cast<std::uint32_t>(sum);
            carry = sum >> 32;
        }
        // Earlier rows end one limb below this one, so assigning loses nothing.
        product[i + factor.limbs_.size()] = static_cast<std::uint32_t>(carry);
    }
    limbs_ = std::move(product);
    trim();
    return *this;
}

BigInt& BigInt::multiplyByPowerOfTen(int exponent) {
    if (exponent > 0 && !isZero()) multiply(powerOfTen(exponent));
    return *this;
}

BigInt& BigInt::shiftLeft(int bits) {
    // Without the zero test, shifting zero would fill it with zero limbs and isZero would turn
    // false.
    if (isZero() || bits == 0) return *this;
    const int limbShift = bits / 32;
    const int bitShift = bits % 32;
    std::vector<std::uint32_t> shifted(limbShift, 0);
    std::uint32_t carry = 0;
    for (std::uint32_t limb : limbs_) {
        // A bitShift of 0 is handled apart because the carry would need a shift by 32, which is
        // undefined for a 32-bit limb.
        shifted.push_back(bitShift == 0 ? limb : (limb << bitShift) | carry);
        carry = bitShift == 0 ? 0 : limb >> (32 - bitShift);
    }
    if (carry != 0) shifted.push_back(carry);
    limbs_ = std::move(shifted);
    return *this;
}

BigInt& BigInt::subtract(const BigInt& smaller) {
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        std::int64_t difference = std::int64_t{limbs_[i]} - borrow;
        if (i < smaller.limbs_.size()) difference -= smaller.limbs_[i];
        borrow = difference < 0 ? 1 : 0;
        // A negative difference borrows 2^32 from the next limb: 0 - 1 stores 0xFFFFFFFF and
        // carries a borrow of 1. A borrow left after the top limb is dropped, hence the
        // requirement on smaller.
        limbs_[i] = static_cast<std::uint32_t>(difference + (borrow << 32));
    }
    trim();
    return *this;
}

BigInt& BigInt::shiftRightOne() {
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        // Going upwards, the next limb still has its old value when its lowest bit is taken.
        const std::uint32_t next = i + 1 < limbs_.size() ? limbs_[i + 1] : 0;
        limbs_[i] = (limbs_[i] >> 1) | (next << 31);
    }
    trim();
    return *this;
}

void BigInt::trim() {
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
}

int compare(const BigInt& a, const BigInt& b) {
    if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
    for (std::size_t i = a.limbs_.size(); i-- > 0;) {
        if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    }
    return 0;
}

Division divide(BigInt dividend, const BigInt& divisor) {
    // A zero divisor ends here too, since no dividend is below zero.
    if (compare(dividend, BigInt(divisor).shiftLeft(64)) >= 0) {
        std::fputs("reference: quotient does not fit 64 bits\n", stderr);
        std::abort();
    }
    std::uint64_t quotient = 0;
    BigInt part = divisor;
    part.shiftLeft(63);
    // Here part is divisor * 2^bit and dividend is below twice part, so one subtraction per bit is
    // enough.
    for (int bit = 63; bit >= 0; --bit, part.shiftRightOne()) {
        if (compare(dividend, part) >= 0) {
            dividend.subtract(part);
            quotient |= std::uint64_t{1} << bit;
        }
    }
    // dividend now holds the remainder. Doubling it avoids halving the divisor: 7 / 2 leaves 1,
    // and 2 against 2 gives 0, a tie.
    return {quotient, compare(dividend.shiftLeft(1), divisor)};
}

}  // namespace ref

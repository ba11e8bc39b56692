#include "rtl/nearest_extended.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <utility>

#include "rtl/big_natural.h"
#include "rtl/extended_layout.h"

namespace rtl {
namespace {

using x87::maxExponent;
using x87::minExponent;
using x87::significandBits;

// The quotient's width: the significand, a rounding bit, and one bit more
// because the bit lengths place the value's top bit only to within one.
constexpr int quotientBits = significandBits + 2;

// Orders (10^(order-1) <= value < 10^order) whose result is known without
// exact work: 10^4933 lies above the rounding threshold of the largest value,
// (2^65 - 1) × 2^16319 ≈ 1.19 × 10^4932, and 10^-4951 below half the smallest
// subnormal, 2^-16446 ≈ 1.8 × 10^-4951.
constexpr long long overflowOrder = 4934;    // and above: infinity
constexpr long long underflowOrder = -4951;  // and below: zero

constexpr Extended infinity = std::numeric_limits<Extended>::infinity();

// quotient × 2^exponent, and whether a non-zero part below 2^exponent follows.
struct Scaled {
    Wide quotient;
    int exponent;
    bool sticky;
};

int bitWidth(Wide value) {
    const auto high = static_cast<std::uint64_t>(value >> 64);
    return high != 0 ? 64 + std::bit_width(high) : std::bit_width(static_cast<std::uint64_t>(value));
}

// numerator / denominator as a multiple of 2^exponent; the quotient must be
// below 2^quotientBits.
Scaled scaledQuotient(BigNatural numerator, BigNatural denominator, int exponent) {
    numerator.shiftLeft(std::max(0, -exponent));
    denominator.shiftLeft(std::max(0, exponent));
    const SmallQuotient quotient = smallQuotient(std::move(numerator), std::move(denominator), quotientBits);
    return {quotient.value, exponent, quotient.inexact};
}

// Keeps 64 significant bits, fewer for a subnormal value, to nearest, ties to even.
Extended round(const Scaled& scaled) {
    const int top = scaled.exponent + bitWidth(scaled.quotient) - 1;
    int unit = std::max(top, minExponent) - (significandBits - 1);  // the last kept bit's exponent
    const int dropped = unit - scaled.exponent;
    const Wide rest = scaled.quotient & ((Wide{1} << dropped) - 1);
    const Wide half = Wide{1} << (dropped - 1);
    auto significand = static_cast<std::uint64_t>(scaled.quotient >> dropped);
    const bool up = rest > half || (rest == half && (scaled.sticky || (significand & 1) != 0));
    if (up && ++significand == 0) {  // carried out of the top bit
        significand = std::uint64_t{1} << (significandBits - 1);
        ++unit;
    }
    const int exponent = unit + significandBits - 1;
    if (exponent > maxExponent) return infinity;
    const bool normal = (significand >> (significandBits - 1)) != 0;
    return x87::fromFields(significand, static_cast<std::uint16_t>(normal ? exponent + x87::exponentBias : 0));
}

}  // namespace

Extended nearestExtended(std::string_view digits, long long exponent) {
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    if (digits.empty()) return 0;
    const std::size_t last = digits.find_last_not_of('0');
    exponent += static_cast<long long>(digits.size() - 1 - last);
    digits.remove_suffix(digits.size() - 1 - last);
    const long long order = static_cast<long long>(digits.size()) + exponent;
    if (order >= overflowOrder) return infinity;
    if (order <= underflowOrder) return 0;

    const int power = static_cast<int>(exponent);
    BigNatural numerator = BigNatural::fromDigits(digits);
    numerator.multiplyByPowerOfTen(std::max(power, 0));
    BigNatural denominator(1);
    denominator.multiplyByPowerOfTen(std::max(-power, 0));
    // The value's top bit has this exponent or the one below; in this unit the
    // quotient has at most quotientBits bits, one or two below the last kept one.
    const int topEstimate = numerator.bitLength() - denominator.bitLength();
    const int unit = std::max(topEstimate, minExponent) - (quotientBits - 1);
    return round(scaledQuotient(std::move(numerator), std::move(denominator), unit));
}

}  // namespace rtl

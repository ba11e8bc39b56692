/*
 * Rounds an exact fraction to a binary format, working in integers until the final conversion to a
 * machine number. A decimal becomes a numerator and a denominator, the position of their ratio's
 * top bit sets the unit in the last place, and a single division in that unit gives the
 * significand and the rounding direction.
 */
#include "nearest_binary.h"

#include <algorithm>
#include <cmath>

namespace ref {
namespace {

// floor(log2(numerator / denominator)).
int floorLog2(const BigInt& numerator, const BigInt& denominator) {
    // The bit lengths leave two candidates, and the comparison picks one: 5 / 3 estimates 3 - 2 =
    // 1, but 5 < 3 * 2, so the result is 0.
    const int estimate = numerator.bitLength() - denominator.bitLength();
    BigInt scaledNumerator = numerator;
    BigInt scaledDenominator = denominator;
    scaledNumerator.shiftLeft(std::max(0, -estimate));
    scaledDenominator.shiftLeft(std::max(0, estimate));
    return compare(scaledNumerator, scaledDenominator) >= 0 ? estimate : estimate - 1;
}

bool roundsUp(const Division& division) {
    const int half = division.remainderAgainstHalf;
    return half > 0 || (half == 0 && (division.quotient & 1) != 0);
}

}  // namespace

BinaryValue nearestBinary(const BigInt& numerator, const BigInt& denominator, BinaryFormat format) {
    // The lower bound keeps the unit fixed for subnormals: for double it stays at 2^(-1022 - 52) =
    // 2^-1074.
    const int topBit = std::max(floorLog2(numerator, denominator), format.minExponent);
    int quantum = topBit - (format.precision - 1);  // the exponent of one unit in the last place
    BigInt dividend = numerator;
    BigInt divisor = denominator;
    dividend.shiftLeft(std::max(0, -quantum));
    divisor.shiftLeft(std::max(0, quantum));
    const Division division = divide(dividend, divisor);

    // Shifting down from all ones also works for precision 64, where 1 << 64 would be undefined.
    const std::uint64_t largest = ~std::uint64_t{0} >> (64 - format.precision);
    std::uint64_t significand = division.quotient;
    if (roundsUp(division)) {
        if (significand == largest) {
            significand = std::uint64_t{1} << (format.precision - 1);
            ++quantum;
        } else {
            ++significand;
        }
    }
    // Tested after rounding, since the carry above can lift the largest finite number out of
    // range.
    const bool infinite = quantum + format.precision - 1 > format.maxExponent;
    return {infinite, significand, quantum};
}

BinaryValue nearestBinary(const Decimal& decimal, BinaryFormat format) {
    BigInt numerator = BigInt::fromDigits(decimal.digits);
    // Zero has no top bit, so it must not reach the division below.
    if (numerator.isZero()) return {};
    numerator.multiplyByPowerOfTen(std::max(0, decimal.exponent));
    BigInt denominator(1);
    denominator.multiplyByPowerOfTen(std::max(0, -decimal.exponent));
    return nearestBinary(numerator, denominator, format);
}

double toDouble(const BinaryValue& value) {
    return std::ldexp(static_cast<double>(value.significand), value.exponent);
}

long double toExtended(const BinaryValue& value) {
    return std::ldexp(static_cast<long double>(value.significand), value.exponent);
}

}  // namespace ref

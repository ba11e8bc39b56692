#pragma once
// Reproducible operands in the x87 extended layout, weighted towards what
// breaks an implementation: exponents at the ends of the range and of the
// double range, denormals, significands of all ones, halfway patterns, short
// significands whose products round exactly at a tie, pairs that cancel or
// whose product or quotient lands at the overflow or underflow edge, specials,
// and plain random bits (which also give unnormals and pseudo-denormals).
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <utility>

namespace test {

struct ExtendedBits {
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    friend bool operator==(const ExtendedBits&, const ExtendedBits&) = default;
};

inline std::string hex(const ExtendedBits& bits) {
    char text[32];
    std::snprintf(text, sizeof text, "%04X:%016llX", unsigned{bits.signAndExponent},
                  static_cast<unsigned long long>(bits.significand));
    return text;
}

// How the second operand of a pair relates to the first.
enum class Pairing { sum, product, quotient };

class ExtendedOperands {
public:
    explicit ExtendedOperands(std::uint64_t seed) : random_(seed) {}

    ExtendedBits one() {
        if (chance(16)) return rawBits();
        if (chance(16)) return special();
        return make(exponentFrom(pick(exponentRanges)), significand(), chance(2));
    }

    std::pair<ExtendedBits, ExtendedBits> pair(Pairing pairing) {
        const ExtendedBits a = one();
        switch (below(4)) {
        case 0: return {a, one()};
        case 1: return {a, near(a, exponentOf(a) + between(-68, 68))};
        case 2: return {a, sameOrOpposite(a)};
        default: return {a, atEdge(a, pairing)};
        }
    }

    // A double's bits, weighted towards its own specials and denormals.
    std::uint64_t doubleBits() {
        const std::uint64_t bits = random_();
        static constexpr std::uint64_t exponents[] = {0, 1, 2, 0x3FF, 0x7FD, 0x7FE, 0x7FF};
        if (chance(2)) return bits;
        const std::uint64_t fraction = chance(4) ? significand() >> 12 : bits & ((std::uint64_t{1} << 52) - 1);
        return (bits & (std::uint64_t{1} << 63)) | (pick(exponents) << 52) | fraction;
    }

    std::int32_t int32() {
        const auto bits = static_cast<std::uint32_t>(random_());
        switch (below(4)) {
        case 0: return static_cast<std::int32_t>(bits);
        case 1: return static_cast<std::int32_t>(bits >> below(32));
        case 2: return static_cast<std::int32_t>((std::uint32_t{1} << below(32)) - below(3));
        default: return -static_cast<std::int32_t>(bits >> below(32)) - static_cast<std::int32_t>(below(2));
        }
    }

    std::uint64_t draw() { return random_(); }

private:
    struct Range { int low, high; };
    // Biased exponents: denormals, the ends of the range, around one, and
    // around the double's denormals, smallest normal and largest value.
    static constexpr Range exponentRanges[] = {
        {0, 0}, {1, 70}, {0x7FFE - 70, 0x7FFE}, {0x7FFF, 0x7FFF}, {0x3FFF - 70, 0x3FFF + 70},
        {0x3BC0, 0x3C04}, {0x43FC, 0x4400}, {0, 0x7FFE}, {0, 0x7FFE},
    };

    std::mt19937_64 random_;

    std::uint64_t below(std::uint64_t n) { return random_() % n; }
    bool chance(std::uint64_t oneIn) { return below(oneIn) == 0; }
    int between(int low, int high) { return low + static_cast<int>(below(static_cast<std::uint64_t>(high - low + 1))); }
    int exponentFrom(Range range) { return between(range.low, range.high); }
    template <typename T, std::size_t n>
    T pick(const T (&table)[n]) { return table[below(n)]; }

    static int exponentOf(const ExtendedBits& bits) { return bits.signAndExponent & 0x7FFF; }

    // A significand's bits below the integer bit, after one of a few patterns.
    std::uint64_t significand() {
        const std::uint64_t bits = random_();
        const int position = between(1, 63);
        const std::uint64_t below = (std::uint64_t{1} << position) - 1;
        switch (this->below(9)) {
        case 0: return ~std::uint64_t{0};                                         // all ones
        case 1: return 0;                                                          // a power of two
        case 2: return (bits & ~below) | (std::uint64_t{1} << (position - 1));   // halfway at a bit
        case 3: return ((bits & ~below) | (std::uint64_t{1} << (position - 1))) + (chance(2) ? 1 : -1);
        case 4: return ~std::uint64_t{0} << position;                              // a run of ones
        case 5: return bits & random_() & random_();                               // few ones
        case 6: return bits & ~(~std::uint64_t{0} >> 32);                          // 32 bits only
        case 7: return bits & ~below;                                              // a short one
        default: return bits;
        }
    }

    // A proper encoding: the integer bit set except in a denormal.
    static ExtendedBits make(int exponent, std::uint64_t significand, bool negative) {
        const std::uint64_t integer = std::uint64_t{1} << 63;
        significand = exponent == 0 ? significand & ~integer : significand | integer;
        return {significand, static_cast<std::uint16_t>((negative ? 0x8000 : 0) | exponent)};
    }

    ExtendedBits rawBits() {
        return {random_(), static_cast<std::uint16_t>(random_())};
    }

    ExtendedBits special() {
        static constexpr ExtendedBits specials[] = {
            {0, 0}, {0, 0x8000},                                       // zeros
            {0x8000000000000000, 0x7FFF}, {0x8000000000000000, 0xFFFF},  // infinities
            {0xC000000000000000, 0xFFFF}, {0xC000000000000001, 0x7FFF},  // quiet NaNs
            {0x8000000000000001, 0x7FFF}, {0xBFFFFFFFFFFFFFFF, 0xFFFF},  // signalling NaNs
            {0xFFFFFFFFFFFFFFFF, 0x7FFE}, {0x8000000000000000, 0x0001},  // largest, smallest normal
            {0x7FFFFFFFFFFFFFFF, 0x0000}, {0x0000000000000001, 0x8000},  // denormals
            {0x8000000000000000, 0x3FFF}, {0xFFFFFFFFFFFFF800, 0x43FE},  // one, the largest double
        };
        return pick(specials);
    }

    // A value of about the same significand at another exponent.
    ExtendedBits near(const ExtendedBits& a, int exponent) {
        if (exponent < 0 || exponent > 0x7FFE) exponent = static_cast<int>(below(0x7FFF));
        std::uint64_t bits = chance(2) ? a.significand : significand();
        if (chance(3)) bits += between(-2, 2);
        return make(exponent, bits, chance(2));
    }

    ExtendedBits sameOrOpposite(const ExtendedBits& a) {
        return {a.significand, static_cast<std::uint16_t>(a.signAndExponent ^ (chance(2) ? 0x8000 : 0))};
    }

    // A partner whose sum, product or quotient with a lands at an edge of the
    // exponent range: the smallest normal, deep in the denormals, or the largest.
    ExtendedBits atEdge(const ExtendedBits& a, Pairing pairing) {
        static constexpr int edges[] = {1, -63, 0x7FFE};
        const int target = pick(edges) + between(-2, 2);
        const int exponent = exponentOf(a);
        switch (pairing) {
        case Pairing::product: return near(a, target - exponent + 0x3FFF);
        case Pairing::quotient: return near(a, exponent - target + 0x3FFF);
        case Pairing::sum: break;
        }
        return near(a, exponent + between(-2, 2));
    }
};

}  // namespace test

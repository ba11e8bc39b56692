// SoftExtended on the cases that break implementations, with the results the
// x87 gives, and on recorded x87 results for drawn operands, on every processor
// (the random comparison runs only where the x87 is). Where long double is the
// x87's, each expected result is checked against it too.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "rtl/extended.h"
#include "rtl/extended_layout.h"
#include "rtl/soft_extended.h"
#include "tests/extended_bits.h"
#include "tests/extended_operands.h"

namespace {

using rtl::SoftExtended;
using test::ExtendedBits;

// The x87 format has a 64-bit significand. Where long double is a double (53 digits) or a quad
// (113), the x87 half of each test below is left out and only SoftExtended is held to the expected
// bits.
constexpr bool longDoubleIsX87 = std::numeric_limits<long double>::digits == 64;

// Fields are read from the extended types alone: a double does not convert to
// long double on the way and have the wrong bytes read.
template <typename T>
concept ReadsFields = requires(T value) { rtl::x87::fieldsOf(value); };
static_assert(ReadsFields<SoftExtended> && ReadsFields<long double> && !ReadsFields<double> && !ReadsFields<float>);

using test::fieldsOf;
using test::hardOf;
using test::doubleBits;
using test::doubleOfBits;
using test::softOf;

// Operands are given as significand, then sign and exponent. The top significand bit is the
// explicit integer bit and the exponent's bias is 0x3FFF, so a normal value is significand / 2^63
// * 2^(exponent - 0x3FFF): 0x8000000000000000 with 0x3FFF is 1.
constexpr ExtendedBits one{0x8000000000000000, 0x3FFF};
constexpr ExtendedBits onePlusUlp{0x8000000000000001, 0x3FFF};
constexpr ExtendedBits halfUlpOfOne{0x8000000000000000, 0x3FFF - 64};
constexpr ExtendedBits zero{0, 0};
constexpr ExtendedBits negativeZero{0, 0x8000};
constexpr ExtendedBits infinity{0x8000000000000000, 0x7FFF};
// What an invalid operation gives on the x87: sign, integer bit and quiet bit set, the rest clear.
// The sign tells it apart from a positive NaN that came in as an operand.
constexpr ExtendedBits defaultNaN{0xC000000000000000, 0xFFFF};
constexpr ExtendedBits quietNaN{0xC000000000000005, 0x7FFF};
// Bit 62 is the quiet bit. Clear, with other fraction bits set, it makes the NaN signalling; with
// the whole fraction clear the value would be infinity. Quietening sets bit 62 and keeps the 9,
// hence the 0xC000000000000009 in results below.
constexpr ExtendedBits signallingNaN{0x8000000000000009, 0x7FFF};
constexpr ExtendedBits smallestNormal{0x8000000000000000, 0x0001};
constexpr ExtendedBits unnormal{0x4000000000000000, 0x3FFF};        // integer bit clear
// Exponent 0 has the scale of exponent 1, so with the integer bit set this is the value of
// smallestNormal in another encoding.
constexpr ExtendedBits pseudoDenormal{0x8000000000000000, 0x0000};  // integer bit set

struct ArithmeticCase {
    const char* what;
    char operation;
    ExtendedBits a, b, expected;
};

// With u = 2^-63, (2 - u) / (1 + u) is just over 2 - 3u and rounds down to ...FFFD, while (1 + u)
// / (2 - u) is just over (1 + 1.5u) / 2, past the tie, and rounds up to ...0002. (1 + u)^2 is 1 +
// 2u + u^2, whose last term is too small to round up. The smallest normal over 1.5 is
// 0x5555555555555555 and a third, in units of the lowest denormal bit, and the third is dropped.
const ArithmeticCase arithmeticCases[] = {
    {"a tie stays at the even value", '+', one, halfUlpOfOne, one},
    {"a tie goes up to the even value", '+', onePlusUlp, halfUlpOfOne, {0x8000000000000002, 0x3FFF}},
    {"just above a tie goes up", '+', one, {0x8000000000000001, 0x3FFF - 64}, onePlusUlp},
    {"all ones carry out into the exponent", '+', {0xFFFFFFFFFFFFFFFF, 0x3FFF}, halfUlpOfOne, {0x8000000000000000, 0x4000}},
    {"x - x is +0", '-', onePlusUlp, onePlusUlp, zero},
    {"-0 + -0 is -0", '+', negativeZero, negativeZero, negativeZero},
    {"0 / 0 is the default NaN", '/', zero, zero, defaultNaN},
    {"inf - inf is the default NaN", '-', infinity, infinity, defaultNaN},
    {"0 * -inf is the default NaN", '*', zero, {0x8000000000000000, 0xFFFF}, defaultNaN},
    {"-1 / +0 is -inf", '/', {0x8000000000000000, 0xBFFF}, zero, {0x8000000000000000, 0xFFFF}},
    {"of two quiet NaNs the larger significand", '+', quietNaN, {0xC000000000000009, 0xFFFF}, {0xC000000000000009, 0xFFFF}},
    {"the quiet NaN over a signalling one", '*', signallingNaN, quietNaN, quietNaN},
    {"of two equal NaNs the positive one", '-', {0xC000000000000005, 0xFFFF}, quietNaN, quietNaN},
    {"a signalling NaN is quietened", '+', signallingNaN, one, {0xC000000000000009, 0x7FFF}},
    {"an unnormal is an invalid operand", '+', unnormal, one, defaultNaN},
    {"1 / 3 rounds up", '/', one, {0xC000000000000000, 0x4000}, {0xAAAAAAAAAAAAAAAB, 0x3FFD}},
    {"a quotient of 65 bits", '/', {0xFFFFFFFFFFFFFFFF, 0x3FFF}, onePlusUlp, {0xFFFFFFFFFFFFFFFD, 0x3FFF}},
    {"a quotient of 64 bits", '/', onePlusUlp, {0xFFFFFFFFFFFFFFFF, 0x3FFF}, {0x8000000000000002, 0x3FFE}},
    {"a product's low half only sticky", '*', onePlusUlp, onePlusUlp, {0x8000000000000002, 0x3FFF}},
    {"overflow gives infinity", '*', {0xFFFFFFFFFFFFFFFF, 0x7FFE}, onePlusUlp, infinity},
    {"underflow rounds into the denormals", '/', smallestNormal, {0xC000000000000000, 0x3FFF}, {0x5555555555555555, 0x0000}},
    {"denormals sum to the smallest normal", '+', {0x7FFFFFFFFFFFFFFF, 0}, {1, 0}, smallestNormal},
    {"a pseudo-denormal counts as its value", '+', pseudoDenormal, zero, smallestNormal},
};

// The overloads for the two types let a test make the same call for both. Any character other than
// the three named ones divides.
SoftExtended applied(char operation, SoftExtended a, SoftExtended b) {
    switch (operation) {
    case '+': return a + b;
    case '-': return a - b;
    case '*': return a * b;
    default: return a / b;
    }
}
long double applied(char operation, long double a, long double b) {
    switch (operation) {
    case '+': return a + b;
    case '-': return a - b;
    case '*': return a * b;
    default: return a / b;
    }
}

TEST(SoftExtendedCases, Arithmetic) {
    for (const ArithmeticCase& c : arithmeticCases) {
        // The fields are compared, not the values: as values a NaN would differ from itself and -0
        // would equal +0, so sign and payload would go unchecked.
        EXPECT_EQ(fieldsOf(applied(c.operation, softOf(c.a), softOf(c.b))), c.expected) << c.what;
        if constexpr (longDoubleIsX87) {
            EXPECT_EQ(fieldsOf(applied(c.operation, hardOf(c.a), hardOf(c.b))), c.expected) << c.what << " (x87)";
        }
    }
}

struct StoreCase {
    const char* what;
    ExtendedBits value;
    std::uint64_t expected;  // the double's bits
};

// A double keeps 53 of the 64 bits, so 11 are dropped: the lowest kept bit is 0x800 and a tie is
// 0x400. 0x...0400 is halfway above 1, whose last kept bit is 0, and stays there; 0x...0C00 is
// halfway above an odd double and goes up. Exponent 0x43FE is 2^1023, a double's highest. The
// signalling NaN's 9 sits in the dropped bits, so only the quiet bit is left.
const StoreCase storeCases[] = {
    {"a tie stays at the even double", {0x8000000000000400, 0x3FFF}, 0x3FF0000000000000},
    {"a tie goes up to the even double", {0x8000000000000C00, 0x3FFF}, 0x3FF0000000000002},
    {"just below rounding to infinity", {0xFFFFFFFFFFFFFBFF, 0x43FE}, 0x7FEFFFFFFFFFFFFF},
    {"halfway to the next power rounds to infinity", {0xFFFFFFFFFFFFFC00, 0x43FE}, 0x7FF0000000000000},
    {"half the smallest denormal is a tie to zero", {0x8000000000000000, 0x3FFF - 1075}, 0},
    {"above it the smallest denormal", {0xC000000000000000, 0x3FFF - 1075}, 1},
    {"a signalling NaN is quietened", signallingNaN, 0x7FF8000000000000},
    {"an unnormal gives the default NaN", unnormal, 0xFFF8000000000000},
};

TEST(SoftExtendedCases, StoreToDouble) {
    for (const StoreCase& c : storeCases) {
        EXPECT_EQ(doubleBits(static_cast<double>(softOf(c.value))), c.expected) << c.what;
        if constexpr (longDoubleIsX87) {
            EXPECT_EQ(doubleBits(static_cast<double>(hardOf(c.value))), c.expected) << c.what << " (x87)";
        }
    }
}

struct UnaryCase {
    const char* what;
    ExtendedBits value, expected;
};

// At exponent 62 the lowest significand bit is worth 0.5, so 0x8000000000000001 is 2^62 + 0.5 and
// goes up to 2^62 + 1, which is 0x8000000000000002.
const UnaryCase ceilCases[] = {
    {"-0.5 goes up to -0", {0x8000000000000000, 0xBFFE}, negativeZero},
    {"a half at the last fraction bit goes up", {0x8000000000000001, 0x3FFF + 62}, {0x8000000000000002, 0x3FFF + 62}},
    {"a denormal goes up to 1", {1, 0}, one},
    {"a signalling NaN is quietened", signallingNaN, {0xC000000000000009, 0x7FFF}},
};

TEST(SoftExtendedCases, Ceil) {
    for (const UnaryCase& c : ceilCases) {
        EXPECT_EQ(fieldsOf(rtl::ceil(softOf(c.value))), c.expected) << c.what;
        if constexpr (longDoubleIsX87) {
            EXPECT_EQ(fieldsOf(rtl::ceil(hardOf(c.value))), c.expected) << c.what << " (x87)";
        }
    }
}

TEST(SoftExtendedCases, FromDoubleAndInt32) {
    struct Case { const char* what; SoftExtended soft; long double hard; ExtendedBits expected; };
    const double signallingDouble = doubleOfBits(std::uint64_t{0x7FF0000000000001});
    // Both types are converted from the same source while the table is built. The double's
    // fraction moves up 11 places, so payload 1 becomes 0x800 below the integer and quiet bits;
    // -2^31 has exponent 0x3FFF + 31 = 0x401E and, with the sign, 0xC01E.
    const Case cases[] = {
        {"a signalling NaN is quietened", signallingDouble, signallingDouble, {0xC000000000000800, 0x7FFF}},
        {"the smallest denormal double is normal", 0x1p-1074, 0x1p-1074, {0x8000000000000000, 0x3FFF - 1074}},
        {"the lowest int32", INT32_MIN, INT32_MIN, {0x8000000000000000, 0xC01E}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fieldsOf(c.soft), c.expected) << c.what;
        if constexpr (longDoubleIsX87) {
            EXPECT_EQ(fieldsOf(c.hard), c.expected) << c.what << " (x87)";
        }
    }
}

TEST(SoftExtendedCases, Comparisons) {
    struct Case { const char* what; ExtendedBits a, b; bool equal, less; };
    const Case cases[] = {
        {"NaN is unordered", quietNaN, quietNaN, false, false},
        {"NaN is not below 1", quietNaN, one, false, false},
        {"an unnormal is unordered", unnormal, unnormal, false, false},
        {"-0 == +0", negativeZero, zero, true, false},
        {"a pseudo-denormal equals the smallest normal", pseudoDenormal, smallestNormal, true, false},
        {"-inf below the lowest value", {0x8000000000000000, 0xFFFF}, {0xFFFFFFFFFFFFFFFF, 0xFFFE}, false, true},
    };
    for (const Case& c : cases) {
        const SoftExtended a = softOf(c.a), b = softOf(c.b);
        EXPECT_EQ(a == b, c.equal) << c.what;
        // An unordered pair is neither equal nor less but does compare unequal, so a NaN must give
        // true for != even against itself.
        EXPECT_EQ(a != b, !c.equal) << c.what;
        EXPECT_EQ(a < b, c.less) << c.what;
        if constexpr (longDoubleIsX87) {
            EXPECT_EQ(hardOf(c.a) == hardOf(c.b), c.equal) << c.what << " (x87)";
            EXPECT_EQ(hardOf(c.a) < hardOf(c.b), c.less) << c.what << " (x87)";
        }
    }
}

// A digest of an operation's results over a fixed stream of drawn operands:
// +, -, *, / on pairs; c the comparisons, s the store to double, r ceil on the
// first operand of each pair.
template <typename Type>
std::uint64_t digestOf(char operation, std::uint64_t count) {
    const auto of = [](ExtendedBits bits) {
        if constexpr (std::is_same_v<Type, SoftExtended>) return softOf(bits);
        else return hardOf(bits);
    };
    // FNV-1a's step, taken on whole 64-bit words. Each step is a bijection of the digest modulo
    // 2^64 (the multiplier is odd), so one differing word among otherwise equal ones always
    // changes the end value.
    const auto mixed = [](std::uint64_t digest, std::uint64_t bits) { return (digest ^ bits) * 0x100000001B3; };
    test::ExtendedOperands operands(static_cast<std::uint64_t>(operation));
    const test::Pairing pairing = operation == '*' ? test::Pairing::product
                                  : operation == '/' ? test::Pairing::quotient : test::Pairing::sum;
    std::uint64_t digest = 0xCBF29CE484222325;
    for (std::uint64_t i = 0; i < count; ++i) {
        const auto [x, y] = operands.pair(pairing);
        const Type a = of(x), b = of(y);
        if (operation == 'c') {
            // Six answers in one word, so that relations contradicting each other show too: equal
            // numbers give 1 + 8 + 32 = 41, an unordered pair only the != bit, 2.
            digest = mixed(digest, (a == b) | (a != b) << 1 | (a < b) << 2 | (a <= b) << 3 | (a > b) << 4 | (a >= b) << 5);
        } else if (operation == 's') {
            digest = mixed(digest, doubleBits(static_cast<double>(a)));
        } else {
            const ExtendedBits result = fieldsOf(operation == 'r' ? rtl::ceil(a) : applied(operation, a, b));
            digest = mixed(mixed(digest, result.significand), result.signAndExponent);
        }
    }
    return digest;
}

TEST(SoftExtendedCases, RecordedX87Results) {
    // Taken from the x87; a change to the operands' generator changes them, and
    // the x87 build then shows the new ones.
    constexpr std::uint64_t count = 100'000;
    struct Recorded { char operation; std::uint64_t digest; };
    const Recorded recorded[] = {
        {'+', 0x6F5044B55683F4A2}, {'-', 0x4A82ECC05C055BA6}, {'*', 0xEDA01A405B6B2098}, {'/', 0x3FB0B07C8DDA4EAE},
        {'c', 0x8D509F0232FD93B8}, {'s', 0x13935A3FD514A9DB}, {'r', 0x149430133E40EA54},
    };
    // A digest tells only that some result differs, not which. soft_extended_test prints the
    // operands, on a machine where long double is the x87's.
    for (const Recorded& r : recorded) {
        EXPECT_EQ(digestOf<SoftExtended>(r.operation, count), r.digest) << r.operation;
        if constexpr (longDoubleIsX87) {
            EXPECT_EQ(digestOf<long double>(r.operation, count), r.digest) << r.operation << " (x87)";
        }
    }
}

}  // namespace

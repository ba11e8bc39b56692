#include "number_texts.h"

#include <algorithm>
#include <cstdint>

#include "exact_digits.h"
#include "separators.h"
#include "steering.h"
#include "written_number.h"

namespace stream {
namespace {

using ref::Decimal;

// Where the ties of random values are taken from: the exponents of one unit in
// the last place. Extended values stop well above their subnormals, whose exact
// texts would be longer than an input may be.
struct TieRange {
    int precision;
    int lowestQuantum;
    int highestQuantum;
    bool subnormals;  // at the lowest quantum
};
constexpr TieRange doubleTies{53, -1074, 971, true};
constexpr TieRange extendedTies{64, -3000, 16320, false};
constexpr int edgeWidth = 80;

// Exact values at the edges of the ranges, (significand + 1/2 if plusHalf) * 2^exponent.
struct Boundary {
    std::uint64_t significand;
    int exponent;
    bool plusHalf;
};
constexpr std::uint64_t doubleOnes = (std::uint64_t{1} << 53) - 1;
constexpr std::uint64_t extendedOnes = ~std::uint64_t{0};
constexpr Boundary boundaries[] = {
    {doubleOnes, 971, true},                 // the double overflow threshold
    {doubleOnes, 971, false},                // the largest double
    {extendedOnes, 16320, true},             // the extended overflow threshold
    {extendedOnes, 16320, false},            // the largest extended value
    {0, -1074, true},                        // half the smallest subnormal
    {doubleOnes >> 1, -1074, true},          // between the largest subnormal and the smallest normal
    {std::uint64_t{1} << 52, -1074, false},  // the smallest normal double
};

// Orders of magnitude (10^(order-1) <= value < 10^order) worth aiming at.
constexpr int aimedOrders[] = {
    308, 309, 310, -307, -308, -323, -324, -325,  // the double range
    4932, 4933, 4934, -4950, -4951, -4952,         // the extended range
    -2, -1, 0, 1, 9, 10, 11, 18, 19, 20,           // the steps of showing
};
constexpr std::size_t digitCounts[] = {1, 2, 9, 10, 11, 17, 18, 19, 20, 21, 40, 120, 400, 770, 780, 1100, 4999, 5001};
constexpr std::size_t keptDigits = 5000;  // what reading keeps; digits past it decide only as a sticky tail
constexpr std::size_t mostDigits = 7000;  // an input stays below 8192 bytes

std::uint64_t tieSignificand(RandomBits& random, const TieRange& range, bool subnormal) {
    const std::uint64_t ones = ~std::uint64_t{0} >> (64 - range.precision);
    const std::uint64_t top = std::uint64_t{1} << (range.precision - 1);
    switch (random.below(4)) {
        case 0: return subnormal ? ones >> 1 : ones;
        case 1: return subnormal ? 1 : top;
        default: return (random.next() & ones) | (subnormal ? 0 : top);
    }
}

Decimal randomTie(RandomBits& random, const TieRange& range) {
    long long quantum = 0;
    switch (random.below(3)) {
        case 0: quantum = random.between(range.lowestQuantum, range.lowestQuantum + edgeWidth); break;
        case 1: quantum = random.between(range.highestQuantum - edgeWidth, range.highestQuantum); break;
        default: quantum = random.between(range.lowestQuantum, range.highestQuantum); break;
    }
    const bool subnormal = range.subnormals && quantum == range.lowestQuantum && random.oneIn(2);
    return exactDecimal(tieSignificand(random, range, subnormal), static_cast<int>(quantum), true);
}

// An odd m / 2^k whose exact digits (those of m * 5^k) are 19 and so end in a 5:
// a tie at the 18 digits that showing first rounds to.
Decimal eighteenDigitTie(RandomBits& random) {
    constexpr std::uint64_t lowest = 1'000'000'000'000'000'000;  // 10^18
    constexpr std::uint64_t highest = 9'999'999'999'999'999'999u;  // below 2^64, so m fits a significand
    const int k = static_cast<int>(random.between(1, 26));
    std::uint64_t power = 1;
    for (int i = 0; i < k; ++i) power *= 5;
    const std::uint64_t low = (lowest + power - 1) / power;
    const std::uint64_t high = highest / power;
    std::uint64_t m = (low + random.next() % (high - low + 1)) | 1;
    if (m > high) m -= 2;
    return exactDecimal(m, -k, false);
}

std::size_t extraDigits(RandomBits& random, std::size_t present) {
    switch (random.below(4)) {
        case 0: return random.below(4);
        case 1: return 4 + random.below(40);
        case 2:  // across the digits that reading keeps
            if (present < keptDigits) return keptDigits - present + random.below(60);
            return random.below(4);
        default: return random.below(mostDigits - std::min(present, mostDigits) + 1);
    }
}

void append(Decimal& d, std::size_t count, char digit) {
    d.digits.append(count, digit);
    d.exponent -= static_cast<int>(count);
}

// Moving a decimal a little: onto, just above, or just below where it was.
using Nudge = void (*)(Decimal&, RandomBits&);
constexpr Nudge nudges[] = {
    [](Decimal&, RandomBits&) {},
    [](Decimal& d, RandomBits& random) {  // a hair above
        append(d, extraDigits(random, d.digits.size()), '0');
        append(d, 1, '1');
    },
    [](Decimal& d, RandomBits& random) {  // a hair below
        decrementLastDigit(d);
        append(d, extraDigits(random, d.digits.size()), '9');
    },
    [](Decimal& d, RandomBits& random) {  // the same value in more digits
        append(d, extraDigits(random, d.digits.size()), '0');
    },
    [](Decimal& d, RandomBits& random) {  // cut short
        const std::size_t cut = random.below(std::min<std::size_t>(d.digits.size(), 30));
        d.digits.resize(d.digits.size() - cut);
        d.exponent += static_cast<int>(cut);
    },
    [](Decimal& d, RandomBits& random) {  // leading zeros
        d.digits.insert(0, random.oneIn(2) ? 1 + random.below(3) : extraDigits(random, d.digits.size()), '0');
    },
};

// A separator's bytes, and for the separators other than comma and full stop
// the index that the steering byte gives them (else -1).
struct SeparatorChoice {
    std::string_view utf8;
    int otherIndex;
};

SeparatorChoice separatorChoice(RandomBits& random) {
    switch (random.below(6)) {
        case 0:
        case 1:
        case 2: return {",", -1};
        case 3:
        case 4: return {".", -1};
        default: {
            const std::size_t index = random.below(fuzz::otherSeparators.size());
            return {fuzz::otherSeparators[index].utf8, static_cast<int>(index)};
        }
    }
}

std::uint8_t steeringByte(RandomBits& random, int otherIndex) {
    constexpr std::uint8_t modes[] = {0, 1, 3};  // reading twice, showing the nearest extended once
    const std::uint8_t byte = fuzz::withMode(random.byte(), random.pick(modes));
    return otherIndex >= 0 ? fuzz::withSeparatorIndex(byte, otherIndex) : byte;
}

}  // namespace

NumberTexts::NumberTexts(std::span<const std::string> tokens) {
    for (const std::string& token : tokens) {
        if (!token.empty() && token.find_first_not_of("0123456789") == token.npos) digitTokens_.push_back(token);
    }
    for (const Boundary& b : boundaries) boundaries_.push_back(exactDecimal(b.significand, b.exponent, b.plusHalf));
}

Decimal NumberTexts::aimedAtOrder(RandomBits& random) const {
    std::string digits;
    if (!digitTokens_.empty() && random.oneIn(2)) {
        digits = random.pick(digitTokens_);
    } else {
        const std::size_t count = random.pick(digitCounts) + random.below(3);
        digits += static_cast<char>('1' + random.below(9));
        for (std::size_t i = 1; i < count; ++i) digits += random.digit();
    }
    const int order = random.pick(aimedOrders);
    return {false, digits, order - static_cast<int>(digits.size())};
}

Decimal NumberTexts::aimedDecimal(RandomBits& random) const {
    switch (random.below(6)) {
        case 0: return randomTie(random, doubleTies);
        case 1: return randomTie(random, extendedTies);
        case 2: return random.pick(boundaries_);
        case 3: return eighteenDigitTie(random);
        default: return aimedAtOrder(random);
    }
}

std::string NumberTexts::next(RandomBits& random) const {
    Decimal decimal = aimedDecimal(random);
    decimal.negative = random.oneIn(3);
    random.pick(nudges)(decimal, random);
    if (decimal.digits.size() > mostDigits) {
        decimal.exponent += static_cast<int>(decimal.digits.size() - mostDigits);
        decimal.digits.resize(mostDigits);
    }
    const SeparatorChoice separator = separatorChoice(random);
    return static_cast<char>(steeringByte(random, separator.otherIndex)) +
           writtenNumber(decimal, separator.utf8, random);
}

}  // namespace stream

#include "written_number.h"

#include <algorithm>

namespace stream {
namespace {

constexpr long long largestExponent = 4999;  // one more exponent digit makes a text not a number

std::string blanks(RandomBits& random) {
    if (!random.oneIn(8)) return "";
    return random.oneIn(8) ? "\t" : std::string(1 + random.below(3), ' ');
}

std::string sign(RandomBits& random, bool negative) {
    if (random.oneIn(32)) return "+-";
    if (negative) return "-";
    return random.oneIn(4) ? "+" : "";
}

std::string exponentText(RandomBits& random, long long exponent) {
    std::string text = random.oneIn(4) ? "e" : "E";
    if (exponent < 0) text += '-';
    else if (random.oneIn(4)) text += '+';
    if (random.oneIn(8)) text.append(1 + random.below(3), '0');
    return text + std::to_string(exponent < 0 ? -exponent : exponent);
}

// The digits before the separator: none, one, all of them, or anywhere.
std::size_t wholeDigits(RandomBits& random, std::size_t size) {
    switch (random.below(4)) {
        case 0: return 0;
        case 1: return std::min<std::size_t>(1, size);
        case 2: return size;
        default: return random.below(size + 1);
    }
}

// Mostly moves the separator so that the exponent stays within what reading
// takes; sometimes leaves an exponent that makes the text not a number.
std::size_t wholeDigitsForExponent(RandomBits& random, const ref::Decimal& d, std::size_t whole) {
    if (random.oneIn(8)) return whole;
    const long long atNone = d.exponent + static_cast<long long>(d.digits.size());  // the exponent with whole == 0
    const long long fewest = std::max(0LL, atNone - largestExponent);
    const long long most = std::min(static_cast<long long>(d.digits.size()), atNone + largestExponent);
    if (fewest > most) return whole;
    return static_cast<std::size_t>(std::clamp(static_cast<long long>(whole), fewest, most));
}

}  // namespace

std::string writtenNumber(const ref::Decimal& d, std::string_view separator, RandomBits& random) {
    const std::size_t size = d.digits.size();
    const std::size_t whole = wholeDigitsForExponent(random, d, wholeDigits(random, size));
    const std::size_t zeros = whole == 0 && random.oneIn(4) ? random.below(20) : 0;
    const bool withSeparator = whole < size || zeros > 0 || random.oneIn(2);
    const long long exponent = d.exponent + static_cast<long long>(size - whole + zeros);

    std::string text = blanks(random) + sign(random, d.negative) + d.digits.substr(0, whole);
    if (withSeparator) text.append(separator).append(zeros, '0').append(d.digits.substr(whole));
    if (exponent != 0 || random.oneIn(4)) text += exponentText(random, exponent);
    return text + blanks(random);
}

}  // namespace stream

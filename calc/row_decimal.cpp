/*
 * Does exact decimal arithmetic on digit strings, so that sums and multiples pick up no binary
 * rounding. A value is a sign, a digit string without outer zeros and a power of ten. Reading,
 * adding and multiplying pass their results through one normalizing step, and the magnitude
 * comparison depends on that form. Signed addition first writes both operands to the smaller
 * exponent; comparing is a subtraction whose sign is inspected.
 */
#include "calc/row_decimal.h"

#include <algorithm>

#include "rtl/read_number.h"
#include "rtl/read_syntax.h"

namespace calc {
namespace {

// Drops leading and trailing zeros, the trailing ones into the exponent.
RowDecimal normalized(bool negative, std::string digits, int exponent) {
    const std::size_t first = digits.find_first_not_of('0');
    // Digits that are all zero collapse into one default value, whatever their sign or exponent.
    if (first == std::string::npos) return {};
    const std::size_t last = digits.find_last_not_of('0');
    // 0012300 with exponent -2 becomes 123 with exponent 0: two trailing zeros move into the
    // exponent.
    exponent += static_cast<int>(digits.size() - 1 - last);
    return {negative, digits.substr(first, last - first + 1), exponent};
}

// The digits written down to 10^exponent (exponent <= value.exponent).
std::string alignedDigits(const RowDecimal& value, int exponent) {
    // A larger target exponent would make the count negative and the cast huge; 25 with exponent 1
    // written to -1 is 2500.
    return value.digits + std::string(static_cast<std::size_t>(value.exponent - exponent), '0');
}

int compareMagnitudes(const std::string& a, const std::string& b) {
    // Length decides only because neither string has leading zeros.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

// Digit strings of the same exponent, added or subtracted (a >= b) from the right.
std::string sum(const std::string& a, const std::string& b) {
    std::string result;
    int carry = 0;
    // A leftover carry adds a digit of its own: 95 plus 7 gives 102.
    for (std::size_t i = 0; i < std::max(a.size(), b.size()) || carry != 0; ++i) {
        const int digit = carry + (i < a.size() ? a[a.size() - 1 - i] - '0' : 0) +
                          (i < b.size() ? b[b.size() - 1 - i] - '0' : 0);
        result.push_back(static_cast<char>('0' + digit % 10));
        carry = digit / 10;
    }
    std::reverse(result.begin(), result.end());
    return result;
}

std::string difference(const std::string& a, const std::string& b) {
    std::string result = a;
    int borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char& digit = result[a.size() - 1 - i];
        // Lies between -10 and 9, so one borrow of ten is enough. With a smaller than b the last
        // borrow would be lost.
        int value = digit - '0' - borrow - (i < b.size() ? b[b.size() - 1 - i] - '0' : 0);
        borrow = value < 0 ? 1 : 0;
        digit = static_cast<char>('0' + value + 10 * borrow);
    }
    return result;
}

std::string product(const std::string& digits, std::size_t factor) {
    std::string result;
    std::size_t carry = 0;
    // The carry can exceed 9 when the factor has several digits, so the loop goes on until it is
    // used up: 25 times 12 writes 0, 0, then 3, reversed to 300.
    for (std::size_t i = 0; i < digits.size() || carry != 0; ++i) {
        const std::size_t digit = i < digits.size() ? static_cast<std::size_t>(digits[digits.size() - 1 - i] - '0') : 0;
        const std::size_t value = carry + digit * factor;
        result.push_back(static_cast<char>('0' + value % 10));
        carry = value / 10;
    }
    std::reverse(result.begin(), result.end());
    return result;
}

RowDecimal signedSum(const RowDecimal& a, const RowDecimal& b) {
    // Returning early keeps a zero's exponent out of the alignment.
    if (a.isZero()) return b;
    if (b.isZero()) return a;
    const int exponent = std::min(a.exponent, b.exponent);
    const std::string x = alignedDigits(a, exponent);
    const std::string y = alignedDigits(b, exponent);
    if (a.negative == b.negative) return normalized(a.negative, sum(x, y), exponent);
    const bool aLarger = compareMagnitudes(x, y) >= 0;
    // The larger magnitude gives the sign; equal ones leave only zeros, which normalize to zero.
    return normalized(aLarger ? a.negative : b.negative, aLarger ? difference(x, y) : difference(y, x), exponent);
}

}  // namespace

RowDecimal readRowDecimal(std::string_view text, rtl::Separator separator) {
    // Called for its exception alone; the dereference below relies on it having accepted the text.
    rtl::readNumber(text, separator);  // the main window's failures, as it reads the text
    const rtl::DecimalText parts = *rtl::scanDecimal(text, rtl::utf8(separator));
    std::string digits(parts.whole);
    digits.append(parts.fraction);
    // 12.50 gives the digits 1250 with exponent -2, normalized to 125 with -1.
    return normalized(parts.negative, digits, parts.exponent - static_cast<int>(parts.fraction.size()));
}

RowDecimal addMultiple(const RowDecimal& a, const RowDecimal& b, std::size_t factor) {
    return signedSum(a, normalized(b.negative, product(b.digits, factor), b.exponent));
}

int compare(const RowDecimal& a, const RowDecimal& b) {
    // Adds b with its sign flipped; a zero b stays non-negative.
    const RowDecimal difference = signedSum(a, {!b.negative && !b.isZero(), b.digits, b.exponent});
    if (difference.isZero()) return 0;
    return difference.negative ? -1 : 1;
}

std::string decimalText(const RowDecimal& value, std::string_view separator) {
    if (value.isZero()) return "0";
    const std::string& digits = value.digits;
    // For 125 with exponent -1 this is 1, the tens place of 12.5.
    const int leading = value.exponent + static_cast<int>(digits.size()) - 1;  // the first digit's power of ten
    std::string text = value.negative ? "-" : "";
    // Beyond these bounds the text is scientific: a single 1 with exponent 21 becomes 1E21.
    if (leading < -6 || leading > 20) {
        text += digits[0];
        if (digits.size() > 1) text.append(separator).append(digits, 1);
        return text.append("E").append(std::to_string(leading));
    }
    if (leading < 0) {
        // 125 with exponent -5 has leading -3, so two zeros follow the separator: 0.00125.
        return text.append("0").append(separator).append(static_cast<std::size_t>(-leading - 1), '0').append(digits);
    }
    const auto whole = static_cast<std::size_t>(leading) + 1;
    text.append(digits, 0, std::min(whole, digits.size()));
    // 12 with exponent 2 needs four whole digits, so two zeros are added: 1200.
    if (whole > digits.size()) text.append(whole - digits.size(), '0');
    if (whole < digits.size()) text.append(separator).append(digits, whole);
    return text;
}

}  // namespace calc

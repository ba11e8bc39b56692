/*
 * Turns an extended value into display text, or into a coarser extended value, by way of 18
 * decimal digits. Both entry points take the digits from decimalDigits and cut them with
 * roundToDigits. showNumber then picks fixed or exponent form from the rounded exponent, while
 * roundToSignificant converts the digits back. Non-finite values leave before any digits are made.
 */
#include "rtl/show_number.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "rtl/nearest_extended.h"
#include "rtl/show_digits.h"

namespace rtl {
namespace {

constexpr int shownSignificant = 10;
constexpr int largestFixedExponent = 9;  // at most 10 digits before the separator

std::string nonFinite(Extended value) {
    if (isNan(value)) return "NAN";
    return value < 0 ? "-INF" : "INF";
}

// The digit for the power of ten `place` (0 for units, -1 for tenths).
char digitAt(const DecimalDigits& number, int place) {
    const int index = number.exponent - place;
    return index >= 0 && index < DecimalDigits::count ? number.digits[index] : '0';
}

std::string fixedForm(const DecimalDigits& number, int decimals, const std::string& separator) {
    std::string text;
    text.reserve(2 + largestFixedExponent + separator.size() + decimals);
    if (number.negative) text += '-';
    // Starting at units or higher writes a leading 0 for magnitudes below one.
    for (int place = std::max(number.exponent, 0); place >= 0; --place) text += digitAt(number, place);
    if (decimals == 0) return text;
    text += separator;
    for (int place = -1; place >= -decimals; --place) text += digitAt(number, place);
    return text;
}

// "-d,dddE12": the shown significant digits without trailing zeros.
std::string exponentForm(const DecimalDigits& number, const std::string& separator) {
    int last = shownSignificant - 1;
    while (last > 0 && number.digits[last] == '0') --last;
    std::string text;
    if (number.negative) text += '-';
    text += number.digits[0];
    if (last > 0) {
        text += separator;
        text.append(number.digits.begin() + 1, number.digits.begin() + last + 1);
    }
    char power[8];
    text += 'E';
    text.append(power, std::to_chars(power, power + sizeof power, number.exponent).ptr);
    return text;
}

// The digits read back as the nearest extended value.
Extended readBack(const DecimalDigits& number) {
    const std::string_view digits(number.digits.data(), number.digits.size());
    // The 18 digits are passed as an integer, so the exponent drops by 17: 1.5 is
    // 150000000000000000 × 10^-17.
    const Extended magnitude = nearestExtended(digits, number.exponent - (DecimalDigits::count - 1));
    return number.negative ? -magnitude : magnitude;
}

}  // namespace

std::string showNumber(Extended value, int decimals, Separator separator) {
    if (!isFinite(value)) return nonFinite(value);
    decimals = std::max(decimals, 0);
    DecimalDigits number = decimalDigits(value);
    // Digits before the separator plus decimals, at most ten: 1234.567 with two decimals keeps 3 +
    // 1 + 2 = 6. The count can reach zero or below for small values; 0.004 then becomes zero and
    // 0.005 becomes 0.01.
    roundToDigits(number, std::min(shownSignificant, number.exponent + 1 + decimals));
    // Without this, -0.001 at two decimals would show a minus sign before zero.
    if (number.isZero()) number.negative = false;
    const std::string mark = utf8(separator);
    // Tested after rounding because a carry can add a digit: 9999999999.9 becomes 1E10.
    if (number.exponent > largestFixedExponent) return exponentForm(number, mark);
    return fixedForm(number, decimals, mark);
}

Extended roundToSignificant(Extended value, int significant) {
    if (!isFinite(value) || value == 0) return value;
    DecimalDigits number = decimalDigits(value);
    roundToDigits(number, std::clamp(significant, 1, DecimalDigits::count));
    return readBack(number);
}

}  // namespace rtl

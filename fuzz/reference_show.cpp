/*
 * Turns a long double into its shown text in two stages, rounding and layout. Rounding takes the
 * 18 significant digits from eighteenDigits and cuts them a second time in roundAfter, working on
 * a string of decimal digits so that no binary arithmetic disturbs the result. Layout strips the
 * outer zeros and picks fixed-point or exponent form by the power of the first digit. A Decimal is
 * its digit string read as a whole number, times ten to its exponent; an empty string is zero.
 * showText runs both stages after dealing with infinities and NaN, which the rounding cannot take.
 */
#include "reference_show.h"

#include <algorithm>
#include <cmath>

#include "eighteen_digits.h"

namespace ref {
namespace {

constexpr int shownSignificant = 10;
constexpr int exponentFormFrom = 10;  // a power of ten from which exponent form is used
constexpr int firstStepDigits = 18;

std::string decimalString(std::uint64_t n) {
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + n % 10));
        n /= 10;
    } while (n != 0);
    return digits;
}

// Adds one to a string of decimal digits ("" counts as 0).
std::string incremented(std::string digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return digits;
        }
        *it = '0';
    }
    // Reached when no digit could be raised: "99" has become "00" and gives "100", and "" gives
    // "1". The result is one digit longer, with its last digit still at the same place.
    return "1" + digits;
}

// Keeps the 18 digits up to index `last` (0 = the first significant digit,
// negative = a place above it), the next digit deciding, halves away from zero.
Decimal roundAfter(const EighteenDigits& first, int last) {
    const std::string digits = decimalString(first.digits);
    const int lastPlace = first.exponent + (firstStepDigits - 1) - last;  // power of ten of index `last`
    if (last >= firstStepDigits - 1) return {first.negative, digits, first.exponent};
    Decimal rounded{first.negative, "", lastPlace};
    // Index -1 keeps no digit but still rounds on the first one: 0.5 without decimals becomes "1"
    // at 10^0. For a lower index the value is below a tenth of the place, so the digits stay
    // empty.
    if (last >= -1) {
        rounded.digits = digits.substr(0, last + 1);
        if (digits[last + 1] >= '5') rounded.digits = incremented(rounded.digits);
    }
    return rounded;
}

bool isZero(const Decimal& d) {
    return std::all_of(d.digits.begin(), d.digits.end(), [](char c) { return c == '0'; });
}

// Drops leading and trailing zeros; an empty digit string for zero.
Decimal normalised(Decimal d) {
    d.digits.erase(0, std::min(d.digits.find_first_not_of('0'), d.digits.size()));
    while (!d.digits.empty() && d.digits.back() == '0') {
        d.digits.pop_back();
        ++d.exponent;
    }
    return d;
}

std::string exponentForm(const Decimal& d, int power, std::string_view separator) {
    std::string text = d.negative ? "-" : "";
    text += d.digits[0];
    if (d.digits.size() > 1) text += std::string(separator) + d.digits.substr(1);
    return text + "E" + decimalString(static_cast<std::uint64_t>(power));
}

// Requires d.exponent >= -decimals.
std::string fixedForm(const Decimal& d, int decimals, std::string_view separator) {
    std::string scaled = d.digits + std::string(static_cast<std::size_t>(d.exponent + decimals), '0');
    const auto width = static_cast<std::size_t>(decimals + 1);
    // Makes sure a digit stands before the separator: "13" with exponent -2 and 2 decimals becomes
    // "013", then 0,13.
    if (scaled.size() < width) scaled.insert(0, width - scaled.size(), '0');
    const std::size_t point = scaled.size() - static_cast<std::size_t>(decimals);
    std::string text = d.negative ? "-" : "";
    text += scaled.substr(0, point);
    if (decimals > 0) text += std::string(separator) + scaled.substr(point);
    return text;
}

}  // namespace

Decimal roundForShowing(long double value, int decimals) {
    const EighteenDigits first = eighteenDigits(value);
    if (first.digits == 0) return {};
    const int leadingPower = first.exponent + firstStepDigits - 1;
    // For 123456789.25 with 2 decimals the first digit stands at 10^8, so this is 10; the limit of
    // index 9 wins and the result is 1234567893 with exponent -1.
    const int lastShownDecimal = leadingPower + decimals;  // index of the place 10^-decimals
    Decimal rounded = roundAfter(first, std::min(lastShownDecimal, shownSignificant - 1));
    if (isZero(rounded)) rounded.negative = false;
    return rounded;
}

Decimal roundToSignificantDigits(long double value, int significant) {
    const EighteenDigits first = eighteenDigits(value);
    if (first.digits == 0) return {first.negative, "", 0};
    return roundAfter(first, significant - 1);
}

// Needs at least the decimals the value was rounded for, since fixedForm has no room for digits
// beyond them.
std::string formatShown(const Decimal& rounded, int decimals, std::string_view separator) {
    const Decimal d = normalised(rounded);
    if (d.digits.empty()) return fixedForm({false, "0", 0}, decimals, separator);
    // Taken after rounding, so a carry counts: 9999999999.6 has become 1 with exponent 10 and is
    // shown as 1E10.
    const int power = d.exponent + static_cast<int>(d.digits.size()) - 1;
    if (power >= exponentFormFrom) return exponentForm(d, power, separator);
    return fixedForm(d, decimals, separator);
}

std::string showText(long double value, int decimals, std::string_view separator) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    return formatShown(roundForShowing(value, decimals), decimals, separator);
}

}  // namespace ref

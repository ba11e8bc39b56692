/*
 * Parses a number text in one pass from left to right. parseNumberText drives a Scanner, a view of
 * the unread rest: a match is dropped from the front, and a failed match leaves the rest as it
 * was. Text still unread at the end makes the whole input not a number. Digits stay characters,
 * and separator and exponent merely shift a power of ten, so nothing is rounded.
 */
#include "reference_syntax.h"

#include <string>

namespace ref {
namespace {

constexpr int exponentDigitsWhileBelow = 500;

class Scanner {
public:
    explicit Scanner(std::string_view text) : rest_(text) {}

    bool atEnd() const { return rest_.empty(); }
    bool atDigit() const { return !rest_.empty() && rest_[0] >= '0' && rest_[0] <= '9'; }

    bool take(std::string_view token) {
        if (!rest_.starts_with(token)) return false;
        rest_.remove_prefix(token.size());
        return true;
    }
    bool takeEither(char a, char b) {
        return take(std::string_view(&a, 1)) || take(std::string_view(&b, 1));
    }
    char takeChar() {
        const char c = rest_[0];
        rest_.remove_prefix(1);
        return c;
    }
    void skipBlanks() {
        while (take(" ")) {
        }
    }
    std::string takeDigits() {
        std::string digits;
        while (atDigit()) digits += takeChar();
        return digits;
    }

private:
    std::string_view rest_;
};

// The sign, true for negative; a missing sign is positive.
bool takeSign(Scanner& in) {
    if (in.take("-")) return true;
    in.take("+");
    return false;
}

// The exponent after "E"/"e", or nothing when a digit is left over.
std::optional<int> takeExponent(Scanner& in) {
    const bool negative = takeSign(in);
    int exponent = 0;
    while (in.atDigit()) {
        // Tested before the next digit is taken: 499 still accepts one, so 4999 is the largest
        // result and the int cannot overflow, while 5000 fails at its last digit. Leading zeros
        // leave the exponent at 0 and are unlimited.
        if (exponent >= exponentDigitsWhileBelow) return std::nullopt;
        exponent = exponent * 10 + (in.takeChar() - '0');
    }
    return negative ? -exponent : exponent;
}

}  // namespace

std::optional<Decimal> parseNumberText(std::string_view text, std::string_view separator) {
    Scanner in(text);
    in.skipBlanks();
    Decimal number;
    number.negative = takeSign(in);
    const std::string whole = in.takeDigits();
    const bool hasSeparator = in.take(separator);
    const std::string fraction = hasSeparator ? in.takeDigits() : std::string();
    // A lone separator counts as zero. With neither digit nor separator there is no number, so
    // "E5" ends here.
    if (whole.empty() && fraction.empty() && !hasSeparator) return std::nullopt;
    number.digits = whole + fraction;
    // "5,25" gives the digits 525 with exponent -2, to which a written exponent is added.
    number.exponent = -static_cast<int>(fraction.size());
    if (in.takeEither('E', 'e')) {
        const std::optional<int> exponent = takeExponent(in);
        if (!exponent) return std::nullopt;
        number.exponent += *exponent;
    }
    in.skipBlanks();
    if (!in.atEnd()) return std::nullopt;
    return number;
}

}  // namespace ref

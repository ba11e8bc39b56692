#include "rtl/read_syntax.h"

namespace rtl {
namespace {

// The exponent takes another digit only while its value so far is below this.
constexpr int exponentDigitLimit = 500;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The unread rest of a text, consumed from the front.
class Cursor {
public:
    explicit Cursor(std::string_view text) : rest_(text) {}

    bool atEnd() const { return rest_.empty(); }
    bool atDigit() const { return !rest_.empty() && isDigit(rest_.front()); }

    bool take(std::string_view expected) {
        if (!rest_.starts_with(expected)) return false;
        rest_.remove_prefix(expected.size());
        return true;
    }

    bool take(char expected) { return take(std::string_view(&expected, 1)); }

    int takeDigit() {
        const int digit = rest_.front() - '0';
        rest_.remove_prefix(1);
        return digit;
    }

    std::string_view takeDigits() {
        std::size_t length = 0;
        while (length < rest_.size() && isDigit(rest_[length])) ++length;
        const auto digits = rest_.substr(0, length);
        rest_.remove_prefix(length);
        return digits;
    }

    void skipBlanks() {
        while (take(' ')) {
        }
    }

private:
    std::string_view rest_;
};

// Reads the exponent after its letter: an optional sign and digits; no digits
// means 0. Fails when a digit is left over once the value has reached the limit.
std::optional<int> takeExponent(Cursor& cursor) {
    const bool negative = cursor.take('-');
    if (!negative) cursor.take('+');
    int value = 0;
    while (value < exponentDigitLimit && cursor.atDigit()) value = value * 10 + cursor.takeDigit();
    if (cursor.atDigit()) return std::nullopt;
    return negative ? -value : value;
}

}  // namespace

std::optional<DecimalText> scanDecimal(std::string_view text, std::string_view separator) {
    Cursor cursor(text);
    DecimalText decimal;
    cursor.skipBlanks();
    decimal.negative = cursor.take('-');
    if (!decimal.negative) cursor.take('+');
    decimal.whole = cursor.takeDigits();
    const bool hasSeparator = cursor.take(separator);
    if (hasSeparator) decimal.fraction = cursor.takeDigits();
    if (decimal.whole.empty() && !hasSeparator) return std::nullopt;
    if (cursor.take('E') || cursor.take('e')) {
        const auto exponent = takeExponent(cursor);
        if (!exponent) return std::nullopt;
        decimal.exponent = *exponent;
    }
    cursor.skipBlanks();
    if (!cursor.atEnd()) return std::nullopt;
    return decimal;
}

}  // namespace rtl

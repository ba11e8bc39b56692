#include "rtl/show_digits.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "rtl/extended_layout.h"

namespace rtl {
namespace {

__extension__ typedef unsigned __int128 Wide;

// The widest fraction the exact path handles: ten times its numerator must
// still fit in 128 bits.
constexpr int maxFractionBits = 124;

// |value| = significand × 2^exponent.
struct Binary {
    std::uint64_t significand;
    int exponent;
    bool negative;
};

Binary unpack(Extended value) {
    const x87::Fields fields = x87::fieldsOf(value);
    const int biased = std::max(fields.signAndExponent & 0x7FFF, 1);  // subnormals share the lowest exponent
    return {fields.significand, biased - x87::exponentBias - (x87::significandBits - 1),
            (fields.signAndExponent & 0x8000) != 0};
}

// Adds one at digit `last`, carrying to the left.
void incrementAt(DecimalDigits& number, int last) {
    int i = last;
    while (i >= 0 && number.digits[i] == '9') number.digits[i--] = '0';
    if (i >= 0) {
        ++number.digits[i];
    } else {
        number.digits[0] = '1';
        ++number.exponent;
    }
}

// The first 19 significant digits of an exact expansion, and whether anything
// nonzero follows them.
struct LongDigits {
    static constexpr int count = DecimalDigits::count + 1;
    char digits[count + 1];  // room for a 20-digit integer part
    int length = 0;
    int exponent = -1;
    bool sticky = false;
};

// Integer part by the library's integer conversion, then fraction digits by
// multiplying the fraction's numerator by ten.
LongDigits expand(const Binary& binary) {
    LongDigits out;
    const int fractionBits = -binary.exponent;
    const Wide mask = (Wide{1} << fractionBits) - 1;
    Wide fraction = binary.significand & mask;
    const std::uint64_t integer = fractionBits >= 64 ? 0 : binary.significand >> fractionBits;
    if (integer != 0) {
        out.length = static_cast<int>(std::to_chars(out.digits, out.digits + sizeof out.digits, integer).ptr - out.digits);
        out.exponent = out.length - 1;
    }
    while (out.length < LongDigits::count && fraction != 0) {
        fraction *= 10;
        const char digit = static_cast<char>('0' + static_cast<int>(fraction >> fractionBits));
        fraction &= mask;
        if (out.length == 0 && digit == '0') {
            --out.exponent;  // a leading zero of the fraction
        } else {
            out.digits[out.length++] = digit;
        }
    }
    out.sticky = fraction != 0 || (out.length > LongDigits::count && out.digits[LongDigits::count] != '0');
    std::fill(out.digits + std::min(out.length, LongDigits::count), out.digits + LongDigits::count, '0');
    return out;
}

// Rounds 19 digits and a sticky flag to 18 digits, to nearest, ties to even.
DecimalDigits roundToEighteen(const LongDigits& exact, bool negative) {
    DecimalDigits number;
    number.negative = negative;
    number.exponent = exact.exponent;
    std::copy_n(exact.digits, DecimalDigits::count, number.digits.begin());
    const char next = exact.digits[DecimalDigits::count];
    const bool lastOdd = (number.digits.back() - '0') % 2 == 1;
    if (next > '5' || (next == '5' && (exact.sticky || lastOdd))) incrementAt(number, DecimalDigits::count - 1);
    return number;
}

DecimalDigits zero(bool negative) {
    DecimalDigits number;
    number.negative = negative;
    number.digits.fill('0');
    return number;
}

}  // namespace

DecimalDigits decimalDigits(Extended value) {
    const Binary binary = unpack(value);
    if (binary.significand == 0) return zero(binary.negative);
    if (binary.exponent > 0 || binary.exponent < -maxFractionBits) return decimalDigitsByLibrary(value);
    return roundToEighteen(expand(binary), binary.negative);
}

// The library writes "-d.ddddddddddddddddde+dd"; its digits and exponent are
// taken over as they stand.
DecimalDigits decimalDigitsByLibrary(Extended value) {
    char text[48];
    const char* end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific,
                                    DecimalDigits::count - 1).ptr;
    const char* p = text;
    DecimalDigits number;
    number.negative = *p == '-';
    if (number.negative) ++p;
    number.digits[0] = *p;
    std::copy_n(p + 2, DecimalDigits::count - 1, number.digits.begin() + 1);
    p += DecimalDigits::count + 2;  // past the digits, the point and the 'e'
    if (*p == '+') ++p;
    std::from_chars(p, end, number.exponent);
    return number;
}

void roundToDigits(DecimalDigits& number, int kept) {
    if (kept >= DecimalDigits::count) return;
    const bool up = kept >= 0 && number.digits[kept] >= '5';
    std::fill(number.digits.begin() + std::max(kept, 0), number.digits.end(), '0');
    if (up) {
        incrementAt(number, kept - 1);
    } else if (kept <= 0) {
        number.exponent = 0;
    }
}

}  // namespace rtl

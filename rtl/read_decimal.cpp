#include "rtl/read_decimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include <fast_float/fast_float.h>

#include "rtl/nearest_extended.h"

namespace rtl {
namespace {

// Significant digits passed on exactly; any further digits only matter as a
// non-zero tail, marked by one extra '1'. Every value where rounding changes (a
// double halfway point: at most 768 significant digits; the extended overflow
// threshold: an integer below 10^4933) is a multiple of the last kept digit's
// unit, so the true value and the shortened one lie strictly between the same
// two such points and round alike.
constexpr std::size_t keptDigits = 5000;

std::size_t leadingZeros(std::string_view digits) {
    return std::min(digits.find_first_not_of('0'), digits.size());
}

bool hasNonZero(std::string_view digits) { return digits.find_first_not_of('0') != digits.npos; }

// A number's digits, <head><tail> × 10^exponent, with a final '1' when sticky.
struct Digits {
    std::string_view head;
    std::string_view tail;
    long long exponent = 0;
    bool sticky = false;

    explicit Digits(const DecimalText& decimal)
        : head(decimal.whole), tail(decimal.fraction),
          exponent(decimal.exponent - static_cast<long long>(decimal.fraction.size())) {
        if (size() > keptDigits) shorten();
    }

    std::size_t size() const { return head.size() + tail.size(); }

    // The power of ten just above the value: 10^(order-1) <= value < 10^order.
    long long order() const {
        std::size_t zeros = leadingZeros(head);
        if (zeros == head.size()) zeros += leadingZeros(tail);
        return static_cast<long long>(size() - zeros) + exponent;
    }

private:
    void shorten() {
        head.remove_prefix(leadingZeros(head));
        if (head.empty()) tail.remove_prefix(leadingZeros(tail));
        const std::size_t excess = size() - std::min(size(), keptDigits);
        const std::size_t fromTail = std::min(excess, tail.size());
        const std::size_t fromHead = excess - fromTail;
        sticky = hasNonZero(tail.substr(tail.size() - fromTail)) ||
                 hasNonZero(head.substr(head.size() - fromHead));
        tail.remove_suffix(fromTail);
        head.remove_suffix(fromHead);
        exponent += static_cast<long long>(excess);
    }
};

// The digits as "<digits>e<exponent>" ("<digits>" for exponent 0), which the
// conversion reads the same under every locale. A plain integer is read where
// it stands.
class PlainText {
public:
    explicit PlainText(const Digits& digits) : exponent_(digits.exponent) {
        if (digits.tail.empty() && digits.exponent == 0 && !digits.sticky) {
            digits_ = digits.head;
            end_ = digits_.data() + digits_.size();
            return;
        }
        char* out = std::copy(digits.head.begin(), digits.head.end(), buffer_.data());
        out = std::copy(digits.tail.begin(), digits.tail.end(), out);
        if (digits.sticky) {
            *out++ = '1';
            --exponent_;
        }
        digits_ = std::string_view(buffer_.data(), static_cast<std::size_t>(out - buffer_.data()));
        end_ = out;
        if (exponent_ == 0) return;
        *out++ = 'e';
        end_ = std::to_chars(out, buffer_.data() + buffer_.size(), exponent_).ptr;
    }

    // The number is digits() × 10^exponent().
    std::string_view digits() const { return digits_; }
    long long exponent() const { return exponent_; }

    // The nearest double, correctly rounded however many digits there are:
    // infinity beyond the double range, possibly zero below it.
    double read() const {
        double value = 0;
        fast_float::from_chars(digits_.data(), end_, value);
        return value;
    }

private:
    std::string_view digits_;
    long long exponent_;
    const char* end_ = nullptr;
    std::array<char, keptDigits + 24> buffer_;
};

Conversion fits(double magnitude, bool negative) {
    return {Range::fitsDouble, negative ? -magnitude : magnitude};
}

// A number too large for a double: whether it is also too large for an
// extended. The largest extended value has 4933 integer digits, so a number
// with fewer fits without the exact rounding (which tells the longer ones at
// once).
Range rangeBeyondDouble(const Digits& digits, const PlainText& plain) {
    constexpr long long largestExtendedOrder = 4933;
    if (digits.order() < largestExtendedOrder) return Range::beyondDouble;
    return isInf(nearestExtended(plain.digits(), plain.exponent())) ? Range::beyondExtended : Range::beyondDouble;
}

}  // namespace

Conversion toDouble(const DecimalText& decimal) {
    const Digits digits(decimal);
    if (digits.size() == 0) return fits(0.0, decimal.negative);  // a lone separator, or only zeros
    const PlainText plain(digits);
    const double magnitude = plain.read();
    if (!std::isinf(magnitude)) return fits(magnitude, decimal.negative);
    return {rangeBeyondDouble(digits, plain)};
}

}  // namespace rtl

// The reference against the C library, whose conversions are correctly rounded
// too: generated decimals, exact halfway texts, 18-digit expansions, and the
// reading texts of a corpus folder.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "eighteen_digits.h"
#include "expect.h"
#include "extended_bits.h"
#include "finding.h"
#include "nearest_binary.h"
#include "reference_read.h"
#include "reference_syntax.h"

namespace selfcheck {
namespace {

constexpr int generatedDecimals = 20000;
constexpr int generatedHalfways = 3000;
constexpr int generatedExtendeds = 20000;

// The fixed seed gives the same bits on each run, so a failing input comes back. The generators
// below share this state: changing how many numbers one of them draws changes the inputs of those
// that run after it.
std::mt19937_64 randomBits(20240611);

int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(randomBits); }

// Writes the digits as a whole number with an exponent, -5.25 as "-525e-2". Empty digits need the
// "0", because strtod wants at least one digit.
std::string libcText(const ref::Decimal& d) {
    return std::string(d.negative ? "-" : "") + (d.digits.empty() ? "0" : d.digits) + "e" +
           std::to_string(d.exponent);
}

// strtod alone cannot tell the two failures apart, as both come out infinite. strtold decides:
// 1e309 still fits the extended format and is an overflow, 1e4990 does not and is not a number.
ref::ReadOutcome libcRead(const std::string& text) {
    const double value = std::strtod(text.c_str(), nullptr);
    if (!std::isinf(value)) return {ref::ReadKind::value, value};
    const bool beyondExtended = std::isinf(std::strtold(text.c_str(), nullptr));
    return {beyondExtended ? ref::ReadKind::notANumber : ref::ReadKind::overflow, 0};
}

// Compares the bits, so 0 and -0 differ. The value counts only when both sides are a value.
bool same(const ref::ReadOutcome& a, const ref::ReadOutcome& b) {
    return a.kind == b.kind && (a.kind != ref::ReadKind::value || std::memcmp(&a.value, &b.value, 8) == 0);
}

void compareDecimal(const ref::Decimal& d) {
    const std::string text = libcText(d);
    const ref::ReadOutcome expected = libcRead(text);
    const ref::ReadOutcome got = ref::readDecimal(d);
    if (!same(expected, got)) {
        fail("reading " + text.substr(0, 200) + ": reference " + fuzz::describe(got.value) + " kind " +
             std::to_string(static_cast<int>(got.kind)) + ", C library " + fuzz::describe(expected.value) +
             " kind " + std::to_string(static_cast<int>(expected.kind)));
    }
    const ref::BinaryValue extended = ref::nearestBinary(d, ref::extendedFormat);
    // The sign is dropped because the reference's extended result is compared as a magnitude; the
    // reading as a double above has already covered the sign.
    const long double libcExtended = std::fabs(std::strtold(text.c_str(), nullptr));
    const long double referenceExtended = extended.infinite ? HUGE_VALL : ref::toExtended(extended);
    // An x87 extended fills 10 bytes; the rest of a long double is padding with no defined content
    // and must stay out of the comparison.
    if (std::memcmp(&libcExtended, &referenceExtended, 10) != 0) {
        fail("reading " + text.substr(0, 200) + " as extended: reference " + fuzz::describe(referenceExtended) +
             ", C library " + fuzz::describe(libcExtended));
    }
}

// Exponents near the interesting places: the double's subnormals and limit,
// the extended's, and everyday values.
int interestingExponent(int digitCount) {
    static constexpr int centres[] = {0, -324, -308, 308, -4951, -4932, 4932, 20};
    const int centre = centres[uniform(0, std::size(centres) - 1)];
    // Subtracting the digit count puts the first digit, not the last, near the centre: 25 digits
    // around 308 with offset 0 get exponent 283, so the first digit stands at 10^307.
    return centre - digitCount + uniform(-12, 12);
}

ref::Decimal generatedDecimal() {
    ref::Decimal d;
    d.negative = uniform(0, 1) == 1;
    // One decimal in five may have up to 800 digits, the others at most 25.
    const int count = uniform(0, 4) == 0 ? uniform(1, 800) : uniform(1, 25);
    const int zeroRun = uniform(0, 2) == 0 ? uniform(0, count) : 0;  // a run of zeros inside
    // The zeros follow the first digit, at indexes 1 to zeroRun. The first digit is random and may
    // itself be zero.
    for (int i = 0; i < count; ++i) d.digits += static_cast<char>(i > 0 && i <= zeroRun ? '0' : '0' + uniform(0, 9));
    d.exponent = interestingExponent(count);
    return d;
}

// The printed exact halfway between a double and the next one up.
std::string halfwayText(double low) {
    const long double high = std::nextafter(low, HUGE_VAL);
    // Above the largest double there is no finite neighbour, so half its last step of 2^971 is
    // added by hand, giving 2^1024 - 2^970. Elsewhere the sum is taken in long double, whose 64
    // bits hold the one extra bit a midpoint needs.
    const long double halfway = std::isinf(high) ? 0x1.fffffffffffffp+1023L + 0x1p+970L : (low + high) / 2;
    char text[1200];
    // 1100 decimals are enough to print the midpoint exactly: 2^-1075, the smallest one, has 752
    // significant digits.
    std::snprintf(text, sizeof text, "%.1100Le", halfway);
    return text;
}

// The same text a unit lower in its last non-zero digit.
std::string justBelow(std::string text) {
    const std::size_t e = text.find('e');
    // Starts at the "e" so that the exponent is left alone. Zeros after the lowered digit stay
    // zeros: 1.2500e+00 becomes 1.2400e+00.
    for (std::size_t i = e; i-- > 0;) {
        if (text[i] >= '1' && text[i] <= '9') {
            --text[i];
            return text;
        }
    }
    return text;
}

std::string justAbove(const std::string& text) {
    const std::size_t e = text.find('e');
    // The extra digit goes in before the exponent, one place beyond the printed ones: 2.5e+00
    // becomes 2.51e+00.
    return text.substr(0, e) + "1" + text.substr(e);
}

void compareText(const std::string& text) {
    const auto decimal = ref::parseNumberText(text, ".");
    if (!decimal) {
        fail("the C library's text " + text.substr(0, 80) + " does not parse");
        return;
    }
    compareDecimal(*decimal);
}

void compareHalfways() {
    for (int i = 0; i < generatedHalfways; ++i) {
        double low;
        // Shifting by at least 1 clears the sign bit; shifting by 12 leaves just the 52 fraction
        // bits, which makes a subnormal or zero.
        const std::uint64_t bits = randomBits() >> uniform(1, 12);  // positive, biased towards small exponents
        std::memcpy(&low, &bits, sizeof low);
        if (!std::isfinite(low)) continue;
        const std::string text = halfwayText(low);
        compareText(text);
        compareText(justBelow(text));
        compareText(justAbove(text));
    }
}

void compareEighteenDigits(long double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17Le", value);
    const ref::EighteenDigits got = ref::eighteenDigits(value);
    char mine[64];
    const std::string digits = std::to_string(got.digits);
    // Rebuilds the layout of "%.17Le", with a signed exponent of at least two digits. The 18
    // digits are a whole number, so the first one stands 17 places above the exponent: 0.125 has
    // exponent -18 and prints e-01.
    std::snprintf(mine, sizeof mine, "%s%c.%se%+03d", got.negative ? "-" : "", digits[0], digits.c_str() + 1,
                  got.exponent + 17);
    if (std::strcmp(text, mine) != 0) {
        fail("18 digits of " + fuzz::describe(value) + ": reference " + mine + ", C library " + text);
    }
}

void compareExtendeds() {
    for (int i = 0; i < generatedExtendeds; ++i) {
        // The exponent stops at 0x7FFE because 0x7FFF encodes infinities and NaNs. Braces evaluate
        // their entries from left to right, which keeps the order of the random draws fixed.
        ref::ExtendedBits bits{uniform(0, 1) == 1, static_cast<std::uint16_t>(uniform(0, 0x7FFE)), randomBits()};
        if (uniform(0, 1) == 1) bits.biasedExponent = static_cast<std::uint16_t>(uniform(16383 - 80, 16383 + 80));
        // The extended format stores its leading bit explicitly: it must be set in a normal number
        // and clear when the exponent field is 0.
        if (bits.biasedExponent != 0) bits.significand |= std::uint64_t{1} << 63;
        else bits.significand &= ~(std::uint64_t{1} << 63);
        if (uniform(0, 3) == 0) bits.significand &= ~std::uint64_t{0} << uniform(1, 63);  // short significands
        const long double value = ref::fromBits(bits);
        // Clearing bits can leave a subnormal with no significand at all. Zero has no 18 digits to
        // print, so it is left out.
        if (value != 0) compareEighteenDigits(value);
    }
}

std::string fileContents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void compareCorpus(const char* folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string input = fileContents(entry.path());
        if (input.empty() || input[0] % 4 == 2) continue;
        for (const char* separator : {",", "."}) {
            // The first byte is not part of the text, and the check for an empty input above makes
            // it possible to skip it. Texts that do not parse with a separator are passed over
            // without a failure.
            const auto decimal = ref::parseNumberText(std::string_view(input).substr(1), separator);
            if (decimal) compareDecimal(*decimal);
        }
    }
}

}  // namespace

void compareWithLibc(const char* corpusFolder) {
    for (int i = 0; i < generatedDecimals; ++i) compareDecimal(generatedDecimal());
    compareHalfways();
    compareExtendeds();
    if (corpusFolder != nullptr) compareCorpus(corpusFolder);
}

}  // namespace selfcheck

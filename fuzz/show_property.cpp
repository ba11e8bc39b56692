/*
 * Checks the production code for showing numbers against the exact reference for one value at a
 * time. checkShowing runs the value through two settings of decimals and the given separators,
 * comparing the text and then reading it back with the production reader. Finite values also go
 * through roundToSignificant. The reference works in long double and the production code in
 * rtl::Extended, so underTest and fromUnderTest carry values across, and disagreements end in
 * reportFinding.
 */
#include "show_property.h"

#include <cmath>
#include <cstring>
#include <exception>
#include <string>

#include "extended_bits.h"
#include "finding.h"
#include "nearest_binary.h"
#include "read_property.h"
#include "reference_read.h"
#include "reference_show.h"
#include "rtl/extended_layout.h"
#include "rtl/show_number.h"

namespace fuzz {
namespace {

constexpr int shownDecimals[] = {0, 2};
constexpr int calculationSignificant = 10;

// The reference computes in the hardware's long double, the code under test in
// rtl::Extended, which may be the software type: values pass by their fields.
rtl::Extended underTest(long double value) {
    const ref::ExtendedBits bits = ref::bitsOf(value);
    // The production layout keeps sign and exponent in one 16-bit field, while the reference holds
    // them apart, so the sign is merged in here and split off again in fromUnderTest.
    const auto sign = static_cast<std::uint16_t>(bits.negative ? rtl::x87::signMask : 0);
    return rtl::x87::fromFields(bits.significand, static_cast<std::uint16_t>(sign | bits.biasedExponent));
}

long double fromUnderTest(rtl::Extended value) {
    const rtl::x87::Fields fields = rtl::x87::fieldsOf(value);
    return ref::fromBits({(fields.signAndExponent & rtl::x87::signMask) != 0,
                          static_cast<std::uint16_t>(fields.signAndExponent & rtl::x87::exponentMask),
                          fields.significand});
}

std::string valueInput(long double value, int decimals, SeparatorForm separator) {
    return "value " + describe(value) + ", decimals " + std::to_string(decimals) + ", separator " +
           quoted(separator.utf8);
}

// The handlers produce no string, so reportFinding must not return to them.
std::string productionShow(long double value, int decimals, SeparatorForm separator) {
    try {
        return rtl::showNumber(underTest(value), decimals, separator.code);
    } catch (const std::exception& e) {
        reportFinding("showing throws", valueInput(value, decimals, separator) + "\nwhat() " + quoted(e.what()));
    } catch (...) {
        reportFinding("showing throws", valueInput(value, decimals, separator));
    }
}

void checkShownText(long double value, int decimals, SeparatorForm separator, const std::string& expected) {
    const std::string got = productionShow(value, decimals, separator);
    if (got == expected) return;
    reportFinding("showing agrees with the exact reference", valueInput(value, decimals, separator) +
                                                                 "\nexpected " + quoted(expected) +
                                                                 "\ngot      " + quoted(got));
}

void checkShowingAt(long double value, int decimals, std::span<const SeparatorForm> separators) {
    // Rounding needs a finite value, so infinities and NaN have just their text compared and are
    // not read back.
    if (!std::isfinite(value)) {
        for (const SeparatorForm& separator : separators) {
            checkShownText(value, decimals, separator, ref::showText(value, decimals, separator.utf8));
        }
        return;
    }
    const ref::Decimal rounded = ref::roundForShowing(value, decimals);
    // The expected reading comes from the rounded decimal, not from the value: 0.125 with 2
    // decimals is shown as 0,13 and must read back as the double nearest to 0.13. The separator
    // plays no part in it, so it is worked out once before the loop.
    const ref::ReadOutcome readBack = ref::readDecimal(rounded);
    for (const SeparatorForm& separator : separators) {
        const std::string text = ref::formatShown(rounded, decimals, separator.utf8);
        checkShownText(value, decimals, separator, text);
        expectSameOutcome("a shown text reads back as the value rounded as shown", text, separator, readBack,
                          productionRead(text, separator.code));
    }
}

// Covers the 10 bytes of an x87 extended and leaves out the padding behind them.
bool sameBits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

void checkRoundToSignificant(long double value, int significant) {
    const ref::Decimal rounded = ref::roundToSignificantDigits(value, significant);
    const ref::BinaryValue nearest = ref::nearestBinary(rounded, ref::extendedFormat);
    // Rounding up can leave the extended range: its largest value, about 1.18973E4932, becomes
    // 1.19E4932 at three digits, which is infinite.
    const long double magnitude = nearest.infinite ? HUGE_VALL : ref::toExtended(nearest);
    // The binary value is used as a magnitude, so the sign is put back from the decimal.
    const long double expected = rounded.negative ? -magnitude : magnitude;
    long double got = 0;
    try {
        got = fromUnderTest(rtl::roundToSignificant(underTest(value), significant));
    } catch (...) {
        reportFinding("roundToSignificant throws", "value " + describe(value));
    }
    // A zero of either sign is accepted where zero is expected; other results must match bit for
    // bit.
    const bool same = expected == 0 ? got == 0 : sameBits(expected, got);
    if (same) return;
    reportFinding("roundToSignificant agrees with the exact reference",
                  "value " + describe(value) + ", significant " + std::to_string(significant) + "\nexpected " +
                      describe(expected) + "\ngot      " + describe(got));
}

}  // namespace

// The significant digits must be from 1 to 18, as the reference requires.
void checkShowing(long double value, std::span<const SeparatorForm> separators, int significant) {
    for (int decimals : shownDecimals) checkShowingAt(value, decimals, separators);
    if (!std::isfinite(value)) return;
    checkRoundToSignificant(value, calculationSignificant);
    // Skipped when it would repeat the check just made with 10 digits.
    if (significant != calculationSignificant) checkRoundToSignificant(value, significant);
}

}  // namespace fuzz

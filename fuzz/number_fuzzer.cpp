// Fuzz target for reading and showing numbers. The first byte steers:
//   byte % 4 == 0 or 1: the rest is a text to read (and, when it is a number,
//                       its value is shown too);
//   byte % 4 == 2:      the next 10 bytes are an extended value to show;
//   byte % 4 == 3:      the rest is a decimal text whose nearest extended value,
//                       moved by (byte >> 5) % 3 - 1 units in the last place, is shown.
// (byte >> 2) % 8 picks the third separator; 1 + (byte >> 2) % 18 the digits
// for roundToSignificant.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "extended_bits.h"
#include "nearest_binary.h"
#include "read_property.h"
#include "reference_syntax.h"
#include "separators.h"
#include "show_property.h"
#include "steering.h"

namespace {

using fuzz::SeparatorForm;

struct Steering {
    int mode;
    SeparatorForm other;
    int nudge;
    int significant;
};

Steering steeringOf(std::uint8_t control) {
    return {fuzz::modeOf(control), fuzz::otherSeparators[fuzz::separatorIndexOf(control)],
            (control >> 5) % 3 - 1, 1 + (control >> 2) % 18};
}

std::string withCommasAs(std::string_view text, std::string_view separator) {
    std::string out;
    for (char c : text) {
        if (c == ',') out += separator;
        else out += c;
    }
    return out;
}

void fuzzReading(std::string_view text, const Steering& steer) {
    const std::array<SeparatorForm, 3> separators{fuzz::comma, fuzz::fullStop, steer.other};
    std::optional<double> firstValue;
    for (const SeparatorForm& separator : separators) {
        const ref::ReadOutcome outcome = fuzz::checkReading(text, separator);
        if (outcome.kind == ref::ReadKind::value && !firstValue) firstValue = outcome.value;
    }
    if (text.find(',') != std::string_view::npos) {
        fuzz::checkReading(withCommasAs(text, steer.other.utf8), steer.other);
    }
    if (firstValue) fuzz::checkShowing(*firstValue, separators, steer.significant);
}

void fuzzShowingBits(std::string_view bytes, const Steering& steer) {
    std::array<std::uint8_t, 10> raw{};
    for (std::size_t i = 0; i < raw.size() && i < bytes.size(); ++i) raw[i] = static_cast<std::uint8_t>(bytes[i]);
    const ref::ExtendedBits bits = ref::bitsFromBytes(raw);
    if (!ref::isCanonical(bits)) return;
    const std::array<SeparatorForm, 3> separators{fuzz::comma, fuzz::fullStop, steer.other};
    fuzz::checkShowing(ref::fromBits(bits), separators, steer.significant);
}

std::optional<long double> nearestExtended(std::string_view text) {
    auto decimal = ref::parseNumberText(text, ",");
    if (!decimal) decimal = ref::parseNumberText(text, ".");
    if (!decimal) return std::nullopt;
    const ref::BinaryValue nearest = ref::nearestBinary(*decimal, ref::extendedFormat);
    if (nearest.infinite) return std::nullopt;
    const long double magnitude = ref::toExtended(nearest);
    return decimal->negative ? -magnitude : magnitude;
}

void fuzzShowingText(std::string_view text, const Steering& steer) {
    const std::optional<long double> nearest = nearestExtended(text);
    if (!nearest) return;
    long double value = *nearest;
    if (steer.nudge != 0) value = std::nextafter(value, steer.nudge * HUGE_VALL);
    const std::array<SeparatorForm, 3> separators{fuzz::comma, fuzz::fullStop, steer.other};
    fuzz::checkShowing(value, separators, steer.significant);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const Steering steer = steeringOf(data[0]);
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (steer.mode) {
        case 0:
        case 1: fuzzReading(rest, steer); break;
        case 2: fuzzShowingBits(rest, steer); break;
        default: fuzzShowingText(rest, steer); break;
    }
    return 0;
}

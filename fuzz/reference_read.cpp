/*
 * Works out the expected outcome of a text by parsing it, rounding it exactly to double and
 * classifying what does not fit.
 */
#include "reference_read.h"

#include "nearest_binary.h"
#include "reference_syntax.h"

namespace ref {

ReadOutcome readDecimal(const Decimal& decimal) {
    const BinaryValue nearestDouble = nearestBinary(decimal, doubleFormat);
    if (nearestDouble.infinite) {
        // 1e400 is too large for double but fits extended, so it is an overflow; 1e5000 fits
        // neither and is not a number.
        const bool beyondExtended = nearestBinary(decimal, extendedFormat).infinite;
        return {beyondExtended ? ReadKind::notANumber : ReadKind::overflow, 0};
    }
    const double magnitude = toDouble(nearestDouble);
    return {ReadKind::value, decimal.negative ? -magnitude : magnitude};
}

ReadOutcome readText(std::string_view text, std::string_view separator) {
    const auto decimal = parseNumberText(text, separator);
    if (!decimal) return {ReadKind::notANumber, 0};
    return readDecimal(*decimal);
}

}  // namespace ref

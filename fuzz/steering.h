#pragma once
// The first byte of a fuzz input steers the run: bits 0-1 choose the mode,
// bits 2-4 the other separator (bits 2 and up also the significant digits
// shown), bits 5-7 the nudge. Inputs made outside the fuzzer set them here.
#include <cstdint>

#include "separators.h"

namespace fuzz {

inline constexpr int modes = 4;
inline constexpr int separatorShift = 2;
inline constexpr unsigned separatorBits = 7u << separatorShift;
static_assert(otherSeparators.size() == (separatorBits >> separatorShift) + 1);

constexpr int modeOf(std::uint8_t control) { return control % modes; }
constexpr std::size_t separatorIndexOf(std::uint8_t control) {
    return (control >> separatorShift) % otherSeparators.size();
}

constexpr std::uint8_t withMode(std::uint8_t control, int mode) {
    return static_cast<std::uint8_t>((control & ~(modes - 1u)) | static_cast<unsigned>(mode));
}
constexpr std::uint8_t withSeparatorIndex(std::uint8_t control, int index) {
    return static_cast<std::uint8_t>((control & ~separatorBits) | (static_cast<unsigned>(index) << separatorShift));
}

}  // namespace fuzz

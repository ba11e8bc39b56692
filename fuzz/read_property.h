#pragma once
// Reading a text must fail with one of its two texts or give a double, and
// agree with the reference bit for bit.
#include <string_view>

#include "reference_read.h"
#include "separators.h"

namespace fuzz {

// What readNumber did, the failure texts sorted into their kinds.
ref::ReadOutcome productionRead(std::string_view text, char32_t separator);

// Compares readNumber with the reference; returns the agreed outcome.
ref::ReadOutcome checkReading(std::string_view text, SeparatorForm separator);

// Compares the outcomes of one text, reporting any difference.
void expectSameOutcome(std::string_view property, std::string_view text, SeparatorForm separator,
                       const ref::ReadOutcome& expected, const ref::ReadOutcome& got);

}  // namespace fuzz

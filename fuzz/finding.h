#pragma once
// Reporting a disagreement: a clear message naming the input, then abort, so
// that the fuzzer keeps the input as a crash.
#include <string>
#include <string_view>

namespace fuzz {

[[noreturn]] void reportFinding(std::string_view property, std::string_view details);

// A text in double quotes, bytes outside printable ASCII as \xHH.
std::string quoted(std::string_view text);

// A value with its bits, for messages.
std::string describe(double value);
std::string describe(long double value);

}  // namespace fuzz

/*
 * Runs rtl::readNumber and the exact reference on the same text and separator and compares what
 * they give. Results and exceptions of the former are first reduced to a ReadOutcome, with
 * failures sorted by their message. Any difference or unexpected exception goes to reportFinding,
 * which does not return, so checkReading returns only when both sides agree.
 */
#include "read_property.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "finding.h"
#include "rtl/failure.h"
#include "rtl/read_number.h"

namespace fuzz {
namespace {

// Compared byte for byte with the failure text, so the wording and the encoding of this source
// must both match it.
constexpr std::string_view overflowText = "Gleitkommaüberlauf";

std::string notANumberText(std::string_view text) {
    return "'" + std::string(text) + "' ist kein gültiger Gleitkommawert";
}

std::string kindName(ref::ReadKind kind) {
    switch (kind) {
        case ref::ReadKind::value: return "a value";
        case ref::ReadKind::overflow: return "\"Gleitkommaüberlauf\"";
        case ref::ReadKind::notANumber: return "not a number";
    }
    return "?";
}

std::string outcomeName(const ref::ReadOutcome& outcome) {
    if (outcome.kind != ref::ReadKind::value) return kindName(outcome.kind);
    return describe(outcome.value);
}

std::string codePoint(char32_t c) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
    return text;
}

// Compares bytes because == would treat 0.0 and -0.0 as equal and a NaN as different from itself.
bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

ref::ReadOutcome productionRead(std::string_view text, char32_t separator) {
    const std::string input = "text " + quoted(text) + ", separator " + codePoint(separator);
    try {
        return {ref::ReadKind::value, rtl::readNumber(text, separator)};
    } catch (const rtl::Failure& failure) {
        const std::string& message = failure.text();
        // The expected message contains the input itself, so a failure that quotes a changed text
        // counts as unknown and is reported.
        if (message == notANumberText(text)) return {ref::ReadKind::notANumber, 0};
        if (message == overflowText) return {ref::ReadKind::overflow, 0};
        reportFinding("reading fails with an unknown text", input + "\nfailure text " + quoted(message));
    } catch (const std::exception& other) {
        reportFinding("reading throws something else", input + "\nwhat() " + quoted(other.what()));
    } catch (...) {
        // No return is needed after the handlers: those that do not return an outcome end in
        // reportFinding, which is [[noreturn]].
        reportFinding("reading throws something else", input + "\na non-standard exception");
    }
}

void expectSameOutcome(std::string_view property, std::string_view text, SeparatorForm separator,
                       const ref::ReadOutcome& expected, const ref::ReadOutcome& got) {
    // The number counts only for ReadKind::value; for the other kinds it is a filler 0.
    const bool same = expected.kind == got.kind &&
                      (expected.kind != ref::ReadKind::value || sameBits(expected.value, got.value));
    if (same) return;
    reportFinding(property, "text " + quoted(text) + ", separator " + codePoint(separator.code) +
                                "\nexpected " + outcomeName(expected) + "\ngot      " + outcomeName(got));
}

ref::ReadOutcome checkReading(std::string_view text, SeparatorForm separator) {
    // The separator goes in as a code point here and as UTF-8 to the reference, so both members of
    // SeparatorForm must name the same character.
    const ref::ReadOutcome got = productionRead(text, separator.code);
    const ref::ReadOutcome expected = ref::readText(text, separator.utf8);
    expectSameOutcome("reading agrees with the exact reference", text, separator, expected, got);
    return expected;
}

}  // namespace fuzz

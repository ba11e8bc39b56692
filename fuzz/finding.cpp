/*
 * Builds printable descriptions of texts and numbers, and ends the process with a message on
 * stderr. The descriptions show exact bytes and bits, so that values which print alike can still
 * be told apart.
 */
#include "finding.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cstdint>

#include "extended_bits.h"

namespace fuzz {

void reportFinding(std::string_view property, std::string_view details) {
    // The lengths are passed because a string_view need not end in a NUL.
    std::fprintf(stderr, "\n==== FINDING (%.*s) ====\n%.*s\n\n", static_cast<int>(property.size()),
                 property.data(), static_cast<int>(details.size()), details.data());
    std::fflush(stderr);
    std::abort();
}

std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        // The quote and the backslash are escaped as well, so a literal backslash cannot be
        // mistaken for the start of an escape.
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02X", c);
            out += escape;
        }
    }
    return out + "\"";
}

std::string describe(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    char text[96];
    // 17 significant digits identify a finite double; the bits also tell NaNs apart.
    std::snprintf(text, sizeof text, "%.17g (%a, bits %016llX)", value, value,
                  static_cast<unsigned long long>(bits));
    return text;
}

std::string describe(long double value) {
    const ref::ExtendedBits bits = ref::bitsOf(value);
    char text[128];
    std::snprintf(text, sizeof text, "%.21Lg (%La, bits %04X:%016llX)", value, value,
                  bits.biasedExponent | (bits.negative ? 0x8000u : 0u),
                  static_cast<unsigned long long>(bits.significand));
    return text;
}

}  // namespace fuzz

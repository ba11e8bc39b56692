#pragma once
// Decimal separators to read and show with: the code point for the code under
// test, and its UTF-8 bytes written out by hand for the reference.
#include <array>
#include <string_view>

namespace fuzz {

struct SeparatorForm {
    char32_t code;
    std::string_view utf8;
};

inline constexpr SeparatorForm comma{U',', ","};
inline constexpr SeparatorForm fullStop{U'.', "."};

// Settings other than comma and full stop, one to four bytes long.
inline constexpr std::array<SeparatorForm, 8> otherSeparators{{
    {U'\'', "'"},
    {U'/', "/"},
    {0x00B7, "\xC2\xB7"},          // middle dot
    {0x066B, "\xD9\xAB"},          // Arabic decimal separator
    {0x00A0, "\xC2\xA0"},          // no-break space: not a blank
    {0x2396, "\xE2\x8E\x96"},      // decimal separator key symbol
    {0xFF0C, "\xEF\xBC\x8C"},      // fullwidth comma
    {0x10100, "\xF0\x90\x84\x80"},  // Aegean word separator line
}};

}  // namespace fuzz

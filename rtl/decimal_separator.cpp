/*
 * Converts between a separator character and its UTF-8 bytes. Reading is strict and falls back to
 * a full stop, while writing does not check its argument.
 */
#include "rtl/decimal_separator.h"

namespace rtl {
namespace {

constexpr Separator fullStop = U'.';

// Length of a UTF-8 sequence from its lead byte, 0 when it cannot lead one.
int sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 could only lead overlong forms, so two-byte sequences need no later overlong
    // check.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

}  // namespace

Separator separatorFromSetting(std::string_view setting) {
    if (setting.empty()) return fullStop;
    const auto lead = static_cast<unsigned char>(setting[0]);
    const int length = sequenceLength(lead);
    if (length == 0 || static_cast<int>(setting.size()) < length) return fullStop;
    if (length == 1) return lead;
    // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for two, three or four bytes. D9
    // AB gives 0x19, then 0x19 << 6 | 0x2B = 0x66B.
    Separator code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(setting[i]);
        if ((next & 0xC0) != 0x80) return fullStop;
        code = (code << 6) | (next & 0x3F);
    }
    // A longer form than the character needs is not valid UTF-8, nor is an encoded surrogate.
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (overlong || surrogate || code > 0x10FFFF) return fullStop;
    return code;
}

// Expects a valid code point, such as separatorFromSetting returns.
std::string utf8(Separator c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

}  // namespace rtl

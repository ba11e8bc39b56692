/*
 * Turns raw bytes into a table in three steps: find the encoding, bring the text to UTF-8, and
 * split it into records whose first becomes the header. The probe and the decoder hold their state
 * between calls, so a character may be cut anywhere between two pieces. A decoder therefore needs
 * finish() after its last piece, or an unfinished character would vanish silently. readTable runs
 * the same classes over an input held whole in memory.
 */
#include "calc/table_read.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "calc/table_stream.h"

namespace calc {

namespace {

constexpr char32_t replacement = 0xFFFD;
constexpr char32_t byteOrderMark = 0xFEFF;

// Does not check for surrogates; the callers replace those first. U+20AC takes the three-byte
// branch and gives E2 82 AC.
void appendUtf8(char32_t c, std::string& out) {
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
}

// A UTF-8 lead byte: how many continuation bytes follow and the bounds of
// the first of them (which exclude overlongs, surrogates and code points
// above U+10FFFF); nothing for a byte that cannot start a character.
struct Lead {
    unsigned continuations;
    unsigned char lowest;
    unsigned char highest;
};
// No real lead byte has 4 continuations, so that count marks the invalid ones; callers test for it
// before using the bounds.
constexpr Lead invalidLead{4, 0, 0};

constexpr Lead leadOf(unsigned char b) {
    if (b >= 0xC2 && b <= 0xDF) return {1, 0x80, 0xBF};
    if (b == 0xE0) return {2, 0xA0, 0xBF};
    // Must stand before the range E1 to EF, which would otherwise take 0xED and let encoded
    // surrogates (ED A0 and up) pass.
    if (b == 0xED) return {2, 0x80, 0x9F};
    if (b >= 0xE1 && b <= 0xEF) return {2, 0x80, 0xBF};
    if (b == 0xF0) return {3, 0x90, 0xBF};
    if (b >= 0xF1 && b <= 0xF3) return {3, 0x80, 0xBF};
    if (b == 0xF4) return {3, 0x80, 0x8F};
    return invalidLead;
}

// The end of the run of ASCII bytes from `from`, eight at a time.
std::size_t asciiEnd(std::string_view bytes, std::size_t from) {
    // The top bit of each of the eight bytes. If one is set, the word holds a non-ASCII byte,
    // whatever the machine's byte order, and the bytewise loop below finds which.
    constexpr std::uint64_t highBits = 0x8080808080808080u;
    for (std::uint64_t word; from + 8 <= bytes.size(); from += 8) {
        std::memcpy(&word, bytes.data() + from, 8);
        if ((word & highBits) != 0) break;
    }
    while (from < bytes.size() && static_cast<unsigned char>(bytes[from]) < 0x80) ++from;
    return from;
}

char32_t utf8Value(std::string_view sequence) {
    const auto first = static_cast<unsigned char>(sequence[0]);
    // Needs a complete sequence of two to four bytes. The shift leaves the lead's payload bits:
    // 0x1F, 0x0F or 0x07. EF BB BF gives 0xF, then 0x3FB, then 0xFEFF.
    char32_t c = first & (0x7F >> sequence.size());
    for (char byte : sequence.substr(1)) c = (c << 6) | (static_cast<unsigned char>(byte) & 0x3F);
    return c;
}

// Windows-1252 from 0x80 to 0x9F; the five bytes it leaves undefined have no
// character (U+FFFD). Every other byte is the Latin-1 code point.
constexpr std::array<char16_t, 32> windows1252High = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
};

}  // namespace

// ---- The encoding ----

void EncodingProbe::feed(std::string_view bytes) {
    // Collected separately from the validity check, because a byte-order mark may be spread over
    // several small pieces.
    for (std::size_t i = 0; i < bytes.size() && start_.size() < 3; ++i) start_ += bytes[i];
    for (std::size_t i = 0; i < bytes.size() && valid_; ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80 && pending_ == 0) {
            // One less than the end of the run, because the loop's own ++i follows.
            i = asciiEnd(bytes, i) - 1;
            continue;
        }
        if (pending_ > 0) {
            // An ASCII byte inside a sequence fails here too, as the lower bound is at least 0x80.
            // Once valid_ is false the loop stops for good. The special bounds hold for the first
            // continuation byte alone, so they are widened afterwards.
            valid_ = b >= lowest_ && b <= highest_;
            --pending_;
            lowest_ = 0x80;
            highest_ = 0xBF;
        } else if (b >= 0x80) {
            const Lead lead = leadOf(b);
            valid_ = lead.continuations < 4;
            pending_ = lead.continuations;
            lowest_ = lead.lowest;
            highest_ = lead.highest;
        }
    }
}

TextEncoding EncodingProbe::encoding() const {
    // The UTF-16 marks are tested first, since FF and FE are invalid in UTF-8 and would end up as
    // Windows-1252.
    if (start_.starts_with("\xFF\xFE")) return TextEncoding::utf16le;
    if (start_.starts_with("\xFE\xFF")) return TextEncoding::utf16be;
    // A sequence still open at the end also rules out UTF-8: a text ending in a lone E9 is taken
    // as Windows-1252. Pure ASCII and empty input count as UTF-8.
    return valid_ && pending_ == 0 ? TextEncoding::utf8 : TextEncoding::windows1252;
}

TextDecoder::TextDecoder(TextEncoding encoding) : encoding_(encoding) {}

void TextDecoder::decode(std::string_view bytes, std::string& out) {
    switch (encoding_) {
    case TextEncoding::utf8: decodeUtf8(bytes, out); break;
    case TextEncoding::utf16le:
    case TextEncoding::utf16be: decodeUtf16(bytes, out); break;
    case TextEncoding::windows1252: decodeWindows1252(bytes, out); break;
    }
}

void TextDecoder::finish(std::string& out) {
    // Both can apply to UTF-16 that ends in a high surrogate and one odd byte, which gives two
    // replacements. seen_ is not reset, so a decoder serves one input.
    if (highSurrogate_ != 0) appendUtf8(replacement, out);
    if (!partial_.empty()) appendUtf8(replacement, out);
    highSurrogate_ = 0;
    partial_.clear();
}

// A valid sequence is copied; an invalid one becomes U+FFFD, and the byte
// that broke it starts afresh. The first character, if U+FEFF, is the
// byte-order mark and is dropped.
void TextDecoder::decodeUtf8(std::string_view bytes, std::string& out) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (partial_.empty()) {
            if (b < 0x80) {
                const std::size_t end = asciiEnd(bytes, i);
                out.append(bytes.substr(i, end - i));
                seen_ += end - i;
                i = end;
                continue;
            }
            if (leadOf(b).continuations == 4) {
                appendUtf8(replacement, out);
                ++seen_;
            } else {
                partial_ += static_cast<char>(b);
            }
            ++i;
            continue;
        }
        // The bounds are derived again from the stored lead byte, so partial_ is all that must
        // survive between pieces.
        const Lead lead = leadOf(static_cast<unsigned char>(partial_[0]));
        const unsigned char lowest = partial_.size() == 1 ? lead.lowest : 0x80;
        const unsigned char highest = partial_.size() == 1 ? lead.highest : 0xBF;
        if (b < lowest || b > highest) {
            appendUtf8(replacement, out);
            ++seen_;
            partial_.clear();
            // i stays put, but partial_ is now empty, so the next round moves on. E2 41 gives
            // U+FFFD and then "A".
            continue;  // the same byte again, as a start
        }
        partial_ += static_cast<char>(b);
        ++i;
        if (partial_.size() == lead.continuations + 1) {
            // A U+FEFF later in the text is kept, even when just an invalid byte came before it,
            // because replacements count in seen_ as well.
            if (seen_ != 0 || utf8Value(partial_) != byteOrderMark) out += partial_;
            ++seen_;
            partial_.clear();
        }
    }
}

void TextDecoder::decodeUtf16(std::string_view bytes, std::string& out) {
    for (char byte : bytes) {
        partial_ += byte;
        // An odd byte waits in partial_ for the next piece.
        if (partial_.size() < 2) continue;
        const auto first = static_cast<unsigned char>(partial_[0]);
        const auto second = static_cast<unsigned char>(partial_[1]);
        partial_.clear();
        // AC 20 is 0x20AC in little-endian order and 0xAC20 in big-endian.
        pushUnit(encoding_ == TextEncoding::utf16le ? first | second << 8 : first << 8 | second, out);
    }
}

void TextDecoder::pushUnit(unsigned unit, std::string& out) {
    const bool high = unit >= 0xD800 && unit <= 0xDBFF;
    const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
    if (highSurrogate_ != 0) {
        if (low) {
            // Each surrogate carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
            appendUtf8(0x10000 + ((highSurrogate_ - 0xD800) << 10) + (unit - 0xDC00), out);
            highSurrogate_ = 0;
            ++seen_;
            return;
        }
        // The stored high surrogate had no partner. The current unit is still handled below, and
        // may itself be a high surrogate that starts a new pair.
        appendUtf8(replacement, out);
        highSurrogate_ = 0;
    }
    if (high) {
        highSurrogate_ = unit;
    } else if (low) {
        appendUtf8(replacement, out);
    } else if (seen_ != 0 || unit != byteOrderMark) {
        appendUtf8(unit, out);
    }
    // A pair counts twice, which does no harm: seen_ is only compared with zero.
    ++seen_;
}

void TextDecoder::decodeWindows1252(std::string_view bytes, std::string& out) {
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t end = asciiEnd(bytes, i);
        out.append(bytes.substr(i, end - i));
        // Needed before bytes[end] is read, as the ASCII run may reach the end.
        if (end == bytes.size()) break;
        const auto b = static_cast<unsigned char>(bytes[end]);
        // 0x80 becomes U+20AC through the table, while 0xE4 is already its own code point, U+00E4.
        appendUtf8(b < 0xA0 ? windows1252High[b - 0x80] : b, out);
        i = end + 1;
    }
}

TextEncoding detectEncoding(std::string_view bytes) {
    EncodingProbe probe;
    probe.feed(bytes);
    return probe.encoding();
}

std::string decodeText(std::string_view bytes, TextEncoding encoding) {
    std::string text;
    // A first estimate; Windows-1252 text with many non-ASCII characters grows beyond it.
    text.reserve(bytes.size());
    TextDecoder decoder(encoding);
    decoder.decode(bytes, text);
    decoder.finish(text);
    return text;
}

// ---- The whole input ----

ReadResult readTable(std::string_view bytes, std::size_t maxRows) {
    TableParser parser;
    // Set before feeding, because the parser checks the limit as each record ends.
    parser.limitRows(maxRows);
    const TextEncoding encoding = detectEncoding(bytes);
    if (encoding == TextEncoding::utf8) {
        // Valid UTF-8 is its own text, once without its byte-order mark.
        if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
        parser.feed(bytes);
    } else {
        parser.feed(decodeText(bytes, encoding));
    }
    // Completes a last line that has no line break, and finds an open quote or a missing header.
    parser.finish();

    ReadResult result;
    // Records read before the refusal are dropped, so the caller never gets half a table.
    if (parser.refusal()) {
        result.refusal = parser.refusal();
        return result;
    }
    // Without a refusal there is at least the header, since finish() refuses an input with no
    // record; front() and size() - 1 rely on this.
    auto& records = parser.records();
    result.table.delimiter = parser.delimiter();
    result.table.header = std::move(records.front().cells);
    result.table.rows.reserve(records.size() - 1);
    result.table.lines.reserve(records.size() - 1);
    for (std::size_t r = 1; r < records.size(); ++r) {
        result.table.rows.push_back(std::move(records[r].cells));
        result.table.lines.push_back(records[r].line);
    }
    return result;
}

}  // namespace calc

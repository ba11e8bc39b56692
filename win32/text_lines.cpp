#include "win32/text_lines.h"

namespace win32 {
namespace {

bool isLowSurrogate(wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// How many characters from the start of `text` fit `width`: at least one
// character, and a surrogate pair is never split.
std::size_t fittingLength(HDC dc, std::wstring_view text, int width) {
    int fit = 0;
    SIZE size{};
    GetTextExtentExPointW(dc, text.data(), static_cast<int>(text.size()), width, &fit, nullptr, &size);
    std::size_t length = static_cast<std::size_t>(fit);
    if (length >= text.size()) return text.size();
    while (length > 0 && isLowSurrogate(text[length])) --length;
    if (length == 0) length = text.size() > 1 && isLowSurrogate(text[1]) ? 2 : 1;
    return length;
}

void breakParagraph(HDC dc, std::wstring_view paragraph, int width, std::wstring& lines) {
    for (;;) {
        const std::size_t fit = fittingLength(dc, paragraph, width);
        if (fit >= paragraph.size()) {
            lines += paragraph;
            return;
        }
        // A blank right after the part that fits is a break as good as one inside it.
        const std::size_t blank = paragraph.substr(0, fit + 1).find_last_of(L' ');
        const bool atBlank = blank != paragraph.npos && blank > 0;
        const std::size_t end = atBlank ? blank : fit;
        lines += paragraph.substr(0, end);
        lines += L'\n';
        paragraph.remove_prefix(atBlank ? end + 1 : end);
    }
}

}  // namespace

std::wstring breakIntoLines(HDC dc, std::wstring_view text, int width) {
    std::wstring lines;
    lines.reserve(text.size() + text.size() / 8);
    for (;;) {
        const std::size_t end = text.find(L'\n');
        breakParagraph(dc, text.substr(0, end), width, lines);
        if (end == text.npos) return lines;
        lines += L'\n';
        text.remove_prefix(end + 1);
    }
}

}  // namespace win32

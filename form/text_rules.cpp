/*
 * Derives display texts from raw ones: a title from an executable path, box messages from failure
 * texts, and lines or a spoken name from a caption. The functions share no state and return new
 * strings, except captionLines, whose views point into the caller's caption, which must outlive
 * them.
 */
#include "form/text_rules.h"

#include <type_traits>

#include "form/layout.h"

namespace form {
namespace {

bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

template <typename Char>
std::basic_string<Char> withFullStop(std::basic_string_view<Char> failureText) {
    std::basic_string<Char> text(failureText);
    using Unit = std::make_unsigned_t<Char>;
    // Compared unsigned because a UTF-8 byte from 0x80 up would be negative in a signed char and
    // miss its stop. "?" (0x3F) gets one, "!" (0x21) does not.
    if (!text.empty() && static_cast<Unit>(text.back()) > Unit{'.'}) text += Char{'.'};
    return text;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

std::u16string applicationTitle(std::u16string_view executablePath, std::u16string_view folderSeparators,
                                LowerCase lower) {
    std::u16string_view name = executablePath;
    if (const std::size_t slash = name.find_last_of(folderSeparators); slash != name.npos) {
        name.remove_prefix(slash + 1);
    }
    name = name.substr(0, name.find(u'.'));
    if (name.empty()) return {};
    // A leading surrogate pair counts as one character, so lower never receives half of it.
    const std::size_t first = name.size() > 1 && isHighSurrogate(name[0]) && isLowSurrogate(name[1]) ? 2 : 1;
    return std::u16string(name.substr(0, first)) + lower(name.substr(first));
}

std::u16string errorBoxText(std::u16string_view failureText) { return withFullStop(failureText); }

std::string errorBoxText(std::string_view failureText) { return withFullStop(failureText); }

std::u16string fitForBox(std::u16string_view text) {
    if (text.size() <= boxCharacters) return std::u16string(text);
    std::size_t head = boxCharacters / 2;
    std::size_t tail = boxCharacters / 2;
    // Each cut moves outward past a pair it would split, dropping the whole character; 1001 plain
    // units keep 500 on either side.
    if (isHighSurrogate(text[head - 1])) --head;
    if (isLowSurrogate(text[text.size() - tail])) --tail;
    return std::u16string(text.substr(0, head)) + u'\u2026' + std::u16string(text.substr(text.size() - tail));
}

std::vector<std::string_view> captionLines(std::string_view caption) {
    std::vector<std::string_view> lines;
    for (;;) {
        const std::size_t end = caption.find(lineBreak);
        lines.push_back(caption.substr(0, end));
        if (end == caption.npos) return lines;
        caption.remove_prefix(end + lineBreak.size());
    }
}

std::string spokenName(std::string_view caption) {
    std::string spoken;
    bool blankPending = false;
    for (char c : caption) {
        if (isBlank(c)) {
            // A blank is only noted here and written before the next visible character, so leading
            // and trailing ones vanish: "Werte \n\rdes" becomes "Werte des".
            blankPending = !spoken.empty();
            continue;
        }
        if (blankPending) spoken += ' ';
        blankPending = false;
        spoken += c;
    }
    // Removes one mark at most, then any blank that stood before it.
    if (!spoken.empty() && spoken.back() == '*') spoken.pop_back();
    while (!spoken.empty() && spoken.back() == ' ') spoken.pop_back();
    return spoken;
}

}  // namespace form

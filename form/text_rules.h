#pragma once
// The rules for the texts the windows derive: the application title, what the
// boxes show, and how captions break into lines and are spoken. Box texts and
// the title are UTF-16, as the toolkits hold them; captions are UTF-8.
#include <string>
#include <string_view>
#include <vector>

namespace form {

// The toolkit's lower-casing of a text.
using LowerCase = std::u16string (*)(std::u16string_view text);

// The executable's file name without its folder (any of `folderSeparators`
// ends a folder), cut at its first full stop, every character after the
// first lowered: "C:\x\MY.CALC.EXE" gives "My".
std::u16string applicationTitle(std::u16string_view executablePath, std::u16string_view folderSeparators,
                                LowerCase lower);

// A failure's text as the error box shows it: with a full stop added when its
// last character sorts after ".". The same in UTF-8 and UTF-16: every
// character beyond ASCII sorts after "." in both.
std::u16string errorBoxText(std::u16string_view failureText);
std::string errorBoxText(std::string_view failureText);

// A box shows at most this many characters of a text: a pasted megabyte would
// take seconds to lay out and still not fit the screen.
inline constexpr std::size_t boxCharacters = 1000;

// A longer text keeps its beginning and end around an ellipsis, never
// splitting a character.
std::u16string fitForBox(std::u16string_view text);

// The lines of a caption, broken at each line feed + carriage return pair.
std::vector<std::string_view> captionLines(std::string_view caption);

// A caption as a screen reader speaks it, naming the field below it: its
// lines as one, blanks trimmed and collapsed, a footnote mark at the end left
// off (the footnote becomes the field's description).
std::string spokenName(std::string_view caption);

}  // namespace form

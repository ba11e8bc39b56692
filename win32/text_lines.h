#pragma once
// Breaking a box's text into lines that fit a width.
#include <windows.h>

#include <string>
#include <string_view>

namespace win32 {

// Lines no wider than `width` in the font selected into `dc`, joined by line
// feeds: broken at blanks where it can, inside a word too long for a line
// (never inside a surrogate pair). The text's own line feeds stay.
std::wstring breakIntoLines(HDC dc, std::wstring_view text, int width);

}  // namespace win32

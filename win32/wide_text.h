#pragma once
// UTF-8 and UTF-16 at the edge between the core and the API.
#include <windows.h>

#include <string>
#include <string_view>

namespace win32 {

std::wstring widen(std::string_view utf8);
std::string narrow(std::wstring_view utf16);  // a lone surrogate becomes U+FFFD

// The same UTF-16 text as the form's rules hold it.
std::u16string toU16(std::wstring_view text);
std::wstring fromU16(std::u16string_view text);

// A control's text, whole.
std::wstring windowText(HWND window);

}  // namespace win32

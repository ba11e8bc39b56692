#pragma once
// Putting text on the system's clipboard.
#include <windows.h>

#include <string_view>

namespace win32 {

// Replaces the clipboard's contents with `text` as Unicode text. False when
// the clipboard refused it (another program holds it open, or there was no
// memory for it): the clipboard then keeps what it had.
[[nodiscard]] bool putOnClipboard(HWND owner, std::wstring_view text);

}  // namespace win32

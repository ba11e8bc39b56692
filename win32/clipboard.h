#pragma once
// Putting text on the system's clipboard and taking it from there.
#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace win32 {

// Replaces the clipboard's contents with `text` as Unicode text. False when
// the clipboard refused it (another program holds it open, or there was no
// memory for it): the clipboard then keeps what it had.
[[nodiscard]] bool putOnClipboard(HWND owner, std::wstring_view text);

// The clipboard's Unicode text (the system converts other text to it); none
// when it holds no text or another program holds it open.
std::optional<std::wstring> textOnClipboard(HWND owner);

}  // namespace win32

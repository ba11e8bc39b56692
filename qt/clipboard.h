#pragma once
// The system clipboard's text, as the windows' behaviour takes and gives it
// (UTF-8).
#include <optional>
#include <string>
#include <string_view>

namespace qt {

// The clipboard's text; nothing when it holds none.
std::optional<std::string> clipboardText();
// Puts the text on the clipboard; false when the clipboard refused it.
bool copyToClipboard(std::string_view text);

}  // namespace qt

#pragma once
// The system clipboard's text through the browser's asynchronous clipboard,
// waited for (the page is built with Asyncify).
#include <optional>
#include <string>

namespace web {

// Whether the clipboard took the text; false when the browser refused it.
bool writeToClipboard(const std::string& text);

// The clipboard's text (empty when it holds none); nothing when the browser
// does not let the page read it.
std::optional<std::string> readClipboard();

}  // namespace web

#pragma once
// Builds the window's controls from the shared description as elements of
// the page, each with its control's name as id.
#include <string>
#include <string_view>

#include <emscripten/val.h>

namespace web {

// Creates the window as a panel of the page: a frame with the title bar and
// the client area at its designed size, colour and font (`fontFamily`, a CSS
// font list). Returns the client area.
emscripten::val buildPanel(const std::string& fontFamily);

// Creates the 42 controls inside `client` (the window's client area) at their
// layout positions and sizes: labels as labels of the field below them, edit
// fields as text inputs, buttons with their accelerator letter underlined,
// the check box with its caption.
void buildControls(emscripten::val client);

// Sets a label's caption, kept literally in its lines, and names the field it
// labels after it, as screen readers speak it.
void setCaption(std::string_view label, std::string_view caption);

}  // namespace web

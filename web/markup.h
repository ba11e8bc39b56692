#pragma once
// The window's elements as HTML, written from the shared description when the
// page is built, so that the panel and its 42 controls are there before any
// script runs; the program then only attaches the behaviour.
#include <string>
#include <string_view>

#include "form/layout.h"
#include "form/placement.h"

namespace web {

// Text shown literally in an element or an attribute's value.
std::string escaped(std::string_view text);

// The pieces every window's elements are written with: a length in pixels,
// an attribute with its value shown literally, a caption without its "&" and
// the letter after it underlined, and the client area's background and font
// (the designed font first, then its stand-in).
std::string px(int pixels);
std::string attribute(std::string_view name, std::string_view value);
std::string acceleratedCaption(std::string_view caption);
std::string clientLook(form::Rgb background, const char* fontFamily, int fontPixels);

// A check box of that name and caption in the rectangle: the browser's own
// box at its left edge, centred in its height, the caption beside it.
std::string checkBoxMarkup(std::string_view name, std::string_view caption, const form::Rect& rect);

// The panel: a frame with the title bar and the client area at its designed
// size, colour and font, holding the 42 controls at their layout positions
// and sizes (labels as labels of the field below them, edit fields as text
// inputs, buttons with their accelerator letter underlined, the check box
// with its caption), each with its control's name as id, the headings with
// their lines. The elements stand in the order of the tab stops, so that the
// browser's own Tab follows it. `loading` marks the panel busy until the
// program has attached its behaviour.
std::string windowMarkup(bool loading);

// The preloads of the shipped stand-in font's files, so that the fonts are
// requested with the page, not once the text is laid out.
std::string fontPreloads();

// The stand-in's faces as @font-face rules.
std::string fontFaces();

}  // namespace web

#pragma once
// Any window's elements as HTML, written from its description (form/window.h)
// when its page is built, so that the window and its controls are there
// before any script runs; the program then only attaches the behaviour.
#include <functional>
#include <string>
#include <string_view>

#include "form/placement.h"
#include "form/window.h"

namespace web {

// Text shown literally in an element or an attribute's value.
std::string escaped(std::string_view text);

// A length in pixels and an attribute with its value shown literally.
std::string px(int pixels);
std::string attribute(std::string_view name, std::string_view value);

// What a page holds beyond its window's description: where the controls go
// that the window places itself (a table, a chart) at its opening size, and
// what a drop-down or a table holds from the start (its options, its header
// row), as markup. Neither is asked for a window without such controls.
struct PageContent {
    std::function<form::Rect(const form::Control&)> place;
    std::function<std::string(const form::Control&)> content;
    // What the window paints itself without a control of its own (a
    // legend), at the end of the client area.
    std::string painted;
};

// The window: a frame with the title bar and the client area at its designed
// size, or from its minimum on for a resizable window, in its colour and
// font, holding the controls at their places (labels as labels of the field
// below them, edit fields as text inputs, buttons with their accelerator
// letter underlined, check boxes with their captions, drop-downs, a table in
// a box that scrolls, a chart's drawing area), each with its control's name
// as id, the headings with their lines. The elements stand in the order of
// the tab stops, so that the browser's own Tab follows it. `loading` marks
// the client area busy until the program has attached its behaviour.
std::string windowMarkup(const form::Window& window, bool loading, const PageContent& content = {});

// The preloads of the shipped stand-in font's files, so that the fonts are
// requested with the page, not once the text is laid out.
std::string fontPreloads();

// The stand-in's faces as @font-face rules.
std::string fontFaces();

}  // namespace web

#pragma once
// Small helpers for building and changing the page's elements from C++.
#include <string>
#include <string_view>
#include <vector>

#include <emscripten/val.h>

namespace web {

using emscripten::val;

val document();
val elementById(std::string_view id);

// A new element of the given tag, appended to `parent`.
val create(const char* tag, val parent);

// UTF-8 text as the browser's strings hold it, for the boxes.
std::u16string utf16(std::string_view text);

// Replaces an element's content by lines of text separated by line breaks.
void showLines(val element, const std::vector<std::string_view>& lines);

}  // namespace web

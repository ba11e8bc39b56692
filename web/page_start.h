#pragma once
// What the page's start script (web/page_start.js) did before the program
// was there.
#include <vector>

#include <emscripten/val.h>

namespace web {

// The presses the start script kept, in their order: {button: id} for a
// click, the key's fields for Alt with a letter. Ends the window's loading
// state; from then on the start script keeps none.
std::vector<emscripten::val> takeEarlyPresses();

}  // namespace web

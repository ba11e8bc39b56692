#pragma once
// The window's font: the designed one where the browser has it, else the
// stand-in the page ships with.
#include <string>

namespace web {

// Adds the shipped stand-in to the page's fonts and returns the CSS font
// family list to use.
std::string loadWindowFont();

}  // namespace web

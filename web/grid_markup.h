#pragma once
// What the Kreuztabelle's page holds beyond its description
// (form/grid_window.h): the three drop-downs' choices, where the grid goes
// as the window opens, and the legend's drawing area below it.
#include "web/markup.h"

namespace web {

// The id of the legend's drawing area.
inline constexpr const char* legendId = "Legende";

// For the page's build: each drop-down with its choices, its starting one
// chosen; the grid's and the legend's regions of the client area's opening
// size.
PageContent gridPageContent();

}  // namespace web

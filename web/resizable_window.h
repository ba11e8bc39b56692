#pragma once
// What a resizable window's page does alike (the series window, the
// Kampftabelle): the window fills the viewport, scaled as a whole where the
// viewport is narrower than its minimum, and the controls it places itself
// (a table, a chart) are put at their regions.
#include <emscripten/val.h>

#include "form/placement.h"
#include "form/window.h"

namespace web {

// Puts an element at a rectangle of the client area (design pixels).
void place(emscripten::val element, const form::Rect& r);

// Fits the window's frame to the layout viewport's width: a viewport
// narrower than the window's minimum scales the window, and what it takes of
// the page's flow is its scaled size, so that the link below it stays in view.
void fitWindow(emscripten::val frame, const form::Window& window);

}  // namespace web

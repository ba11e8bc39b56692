#pragma once
// The on-screen keyboard of a touch screen: a calculation started by a tap
// puts the focus where it puts it, but the keyboard does not come up by
// itself; a tap into the field (or a key) brings it back as the field asks
// for it.
#include <emscripten/val.h>

namespace web {

// Notes whether the latest press came by touch.
void watchTouch();

// Gives the focus to a control as web::focusEntered does, without the
// on-screen keyboard after a press by touch.
void focusWithoutKeyboard(emscripten::val control);

}  // namespace web

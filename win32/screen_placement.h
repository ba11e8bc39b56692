#pragma once
// The window's place on the monitor it opens on: the designed place, or as
// near to it as lets the window with its frame lie in the monitor's work area
// (form/placement.h).
#include <windows.h>

#include "form/placement.h"

namespace win32 {

// Moves the window, at its final size, from its designed place as far as the
// work area of the monitor there needs.
void placeOnScreen(HWND window, form::Point place);

}  // namespace win32

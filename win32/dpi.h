#pragma once
// Scaling the designed pixels to the window's resolution.
#include <windows.h>

namespace win32 {

// The window's pixels per inch (the design resolution before it exists).
UINT windowDpi(HWND window);

// Design pixels at `dpi`.
int scaled(int designPixels, UINT dpi);

}  // namespace win32

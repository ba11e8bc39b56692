/*
 * Scales design pixels by the ratio of a window's DPI to the main window's design DPI, rounding to
 * nearest.
 */
#include "win32/dpi.h"

#include "form/layout.h"

namespace win32 {

UINT windowDpi(HWND window) {
    const UINT dpi = window ? GetDpiForWindow(window) : 0;
    return dpi ? dpi : static_cast<UINT>(form::mainWindow.properties.designDpi);
}

int scaled(int designPixels, UINT dpi) {
    return MulDiv(designPixels, static_cast<int>(dpi), form::mainWindow.properties.designDpi);
}

}  // namespace win32

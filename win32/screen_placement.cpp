#include "win32/screen_placement.h"

#include "form/placement.h"

namespace win32 {
namespace {

form::Rect asRect(const RECT& rect) { return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top}; }

// The work area of the monitor that holds most of `rect`, or the nearest one.
RECT workAreaAt(const RECT& rect) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcWork;
}

}  // namespace

// In physical pixels: the window's frame is scaled to its monitor's resolution,
// its designed place is not.
void placeOnScreen(HWND window, form::Point place) {
    RECT frame{};
    GetWindowRect(window, &frame);
    const RECT designed{place.x, place.y, place.x + frame.right - frame.left, place.y + frame.bottom - frame.top};
    const form::Point topLeft = form::placeInside(asRect(designed), asRect(workAreaAt(designed)));
    SetWindowPos(window, nullptr, topLeft.x, topLeft.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace win32

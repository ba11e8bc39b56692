#pragma once
// What the program's windows do alike: their window class, the colours of
// their controls, underlined letters that stay visible, and the focus that
// comes back where it was when a window is activated again.
#include <windows.h>

#include "form/layout.h"

namespace win32 {

class Controls;

inline COLORREF colourOf(form::Rgb colour) { return RGB(colour.red, colour.green, colour.blue); }

// Registers a top-level window's class once: the program's icon, the arrow
// cursor and a brush of `background`, which the system frees with the class.
void registerFormClass(HINSTANCE instance, const wchar_t* className, WNDPROC procedure, form::Rgb background);

// The window procedure's first step: the object the window was created for
// (CreateWindowExW's last argument), tied to the window at WM_NCCREATE and
// untied after WM_NCDESTROY; none before and after.
void* boundObject(HWND window, UINT message, LPARAM lParam);

// WM_CTLCOLORSTATIC and WM_CTLCOLORBTN: labels and check boxes on the
// window's class brush, edit fields (read-only ones too) on the standard
// window background.
LRESULT controlColours(HWND window, HDC dc, bool isEdit);

// The underlined letters stay visible, also after the system would hide them
// (call after WM_UPDATEUISTATE's default handling, and once at creation).
void keepAcceleratorsShown(HWND window);

// Where the focus was when the window was last deactivated, and gives it back
// on activation (WM_ACTIVATE).
class FocusMemory {
public:
    void onActivate(HWND window, WPARAM wParam);
    void remember(HWND control) { last_ = control; }
    HWND last() const { return last_; }

private:
    HWND last_ = nullptr;
};

// Sizes the window so that its client area is `width` x `height` design
// pixels at the window's resolution.
void fitClientArea(HWND window, DWORD style, int width, int height);

}  // namespace win32

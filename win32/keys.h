#pragma once
// The window's keyboard and its message loop. The dialog manager moves the
// focus with Tab and Shift+Tab; the window itself takes the keys it wants
// otherwise: a button's Alt+letter presses it at once without moving the
// focus, Enter presses the focused button, Enter in a field, Ctrl+C in a
// control the description gives a copy button and Ctrl+V in one it gives a
// paste button go to the window as messages (which it answers as its
// behaviour says), Ctrl+A selects all of a field.
#include <windows.h>

namespace win32 {

// Sent to the window for Enter in one of its fields (lParam: the field), for
// Ctrl+C in a control with a copy button and for Ctrl+V in one with a paste
// button (lParam: the control).
inline constexpr UINT enterInFieldMessage = WM_APP + 1;
inline constexpr UINT copyKeyMessage = WM_APP + 2;
inline constexpr UINT pasteKeyMessage = WM_APP + 3;

// Presses a push button as a click would, but leaves the focus where it is.
void press(HWND button);

// Hands one message on: the window's own keys, then the dialog manager, then
// the window procedures.
void dispatchWindowMessage(HWND window, MSG& message);

// Runs until the quit message and returns its exit code.
int runMessageLoop(HWND window);

}  // namespace win32

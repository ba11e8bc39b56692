#pragma once
// The window's keyboard and its message loop. The dialog manager moves the
// focus with Tab and Shift+Tab; the window itself takes the keys it wants
// otherwise: a button's Alt+letter presses it at once without moving the
// focus, Enter presses the focused button (and, in a window that has an enter
// button, that one from any of its fields), Ctrl+A selects all of a field.
#include <windows.h>

namespace win32 {

// Presses a push button as a click would, but leaves the focus where it is.
void press(HWND button);

// Hands one message on: the window's own keys, then the dialog manager, then
// the window procedures.
void dispatchWindowMessage(HWND window, MSG& message);

// Runs until the quit message and returns its exit code.
int runMessageLoop(HWND window);

}  // namespace win32

#pragma once
// Files dropped onto a window from the Explorer, through the shell's library,
// which is loaded only by a window that takes them.
#include <windows.h>

#include <shellapi.h>

#include <string>
#include <vector>

#include "win32/system_library.h"

namespace win32 {

// The window takes dropped files from now on: it gets WM_DROPFILES.
void acceptDroppedFiles(HWND window, SystemLibrary& library = shell());

// The paths of a WM_DROPFILES' files, in the order the drop lists them; the
// drop's memory is freed.
std::vector<std::wstring> takeDroppedFiles(HDROP drop, SystemLibrary& library = shell());

}  // namespace win32

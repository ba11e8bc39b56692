#pragma once
// Saving a file the user chose: the system's save dialog, and writing the
// file so that an existing one is either replaced whole or left as it was.
#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "win32/system_library.h"

namespace win32 {

// The save dialog's filter: pairs of description and pattern in Windows'
// notation, each ended by a NUL, the whole by a second one.
std::wstring fileFilter();

// The system's save dialog with the series window's title, file types and
// suggested name (form/series_file.h); it asks before overwriting a file.
// The dialog comes from `library`, loaded now if it is not yet.
std::optional<std::wstring> askSavePath(HWND owner, SystemLibrary& library = commonDialogs());

// Writes `bytes` to a new file beside `path`, then puts it in place of
// `path` in one step. False when that failed: an existing file at `path` is
// then untouched and no new file is left behind.
[[nodiscard]] bool writeWholeFile(const std::wstring& path, std::string_view bytes);

}  // namespace win32

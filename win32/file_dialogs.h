#pragma once
// The system's open and save dialogs, with the title, file types and
// suggested name a window gives them.
#include <windows.h>

#include <optional>
#include <span>
#include <string>

#include "form/series_file.h"
#include "win32/system_library.h"

namespace win32 {

struct FileDialog {
    const char* title;
    std::span<const form::series::FileType> types;
    const char* suggestedName;  // none: the name field starts empty
};

// The dialog's filter: pairs of description and pattern in Windows'
// notation, each ended by a NUL, the whole by a second one.
std::wstring fileFilter(std::span<const form::series::FileType> types);

// The save dialog; it asks before overwriting a file. The dialog comes from
// `library`, loaded now if it is not yet.
std::optional<std::wstring> askSavePath(HWND owner, const FileDialog& dialog, SystemLibrary& library = commonDialogs());

// The open dialog; only a file that exists can be chosen.
std::optional<std::wstring> askOpenPath(HWND owner, const FileDialog& dialog, SystemLibrary& library = commonDialogs());

}  // namespace win32

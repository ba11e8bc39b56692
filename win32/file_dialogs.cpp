/*
 * Fills one OPENFILENAMEW for either dialog and calls the system's function, looked up in the
 * given library. The suggested name goes in through the same buffer the chosen path comes back in,
 * so the path is read only after the dialog reports success. Cancelling and a dialog error both
 * give no path.
 */
#include "win32/file_dialogs.h"

#include <commdlg.h>

#include "win32/wide_text.h"

namespace win32 {
namespace {

// Windows writes "any name" as *.*, also where the name has no dot, and
// separates patterns by ";".
std::wstring windowsPattern(std::string_view pattern) {
    if (pattern == "*") return L"*.*";
    std::wstring windows = widen(pattern);
    for (wchar_t& c : windows) c = c == L' ' ? L';' : c;
    return windows;
}

// The dialog's fields, the path's buffer long enough for any path.
struct DialogFields {
    DialogFields(HWND owner, const FileDialog& dialog, DWORD flags)
        : path(dialog.suggestedName ? widen(dialog.suggestedName) : std::wstring()),
          filter(fileFilter(dialog.types)),
          title(widen(dialog.title)) {
        // The suggested name stays at the front and NULs fill the rest; the buffer is sized before
        // its address is taken below.
        path.resize(32768, L'\0');
        fields.lStructSize = sizeof fields;
        fields.hwndOwner = owner;
        fields.lpstrFilter = filter.c_str();
        fields.lpstrFile = path.data();
        fields.nMaxFile = static_cast<DWORD>(path.size());
        fields.lpstrTitle = title.c_str();
        fields.Flags = OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | flags;
    }
    std::wstring chosen() {
        path.resize(path.find(L'\0'));
        return path;
    }

    // fields points into these three strings, so a copied object would still refer to the old
    // one's buffers.
    std::wstring path;
    std::wstring filter;
    std::wstring title;
    OPENFILENAMEW fields{};
};

}  // namespace

std::wstring fileFilter(std::span<const form::series::FileType> types) {
    std::wstring filter;
    for (const form::series::FileType& type : types) {
        const std::wstring pattern = windowsPattern(type.pattern);
        // "Text" with "*.csv *.txt" becomes "Text (*.csv;*.txt)", NUL, "*.csv;*.txt", NUL.
        filter += widen(type.description) + L" (" + pattern + L")" + L'\0' + pattern + L'\0';
    }
    return filter + L'\0';
}

std::optional<std::wstring> askSavePath(HWND owner, const FileDialog& dialog, SystemLibrary& library) {
    DialogFields fields(owner, dialog, OFN_OVERWRITEPROMPT);
    // The dialog appends this when the typed name has no extension.
    fields.fields.lpstrDefExt = L"csv";
    const auto showDialog = library.function<decltype(GetSaveFileNameW)>("GetSaveFileNameW");
    if (!showDialog(&fields.fields)) return std::nullopt;
    return fields.chosen();
}

std::optional<std::wstring> askOpenPath(HWND owner, const FileDialog& dialog, SystemLibrary& library) {
    DialogFields fields(owner, dialog, OFN_FILEMUSTEXIST);
    const auto showDialog = library.function<decltype(GetOpenFileNameW)>("GetOpenFileNameW");
    if (!showDialog(&fields.fields)) return std::nullopt;
    return fields.chosen();
}

}  // namespace win32

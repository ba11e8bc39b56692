#pragma once
// The window's modal boxes and file dialogs, replaceable so the window can be tested without them.
#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "win32/file_dialogs.h"

namespace win32 {

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A notice: no icon, one "OK" button; returns when it has been closed.
    virtual void showNotice(HWND owner, std::wstring_view text) = 0;
    // The application error box for a failure that ended an event handler,
    // with the text the shared rule gives it (form::failureBoxText).
    virtual void showError(HWND owner, std::wstring_view boxText) = 0;
    // The save dialog: the path of the file the user chose to write, none when
    // the dialog was cancelled. A window that saves nothing never asks.
    virtual std::optional<std::wstring> chooseSaveFile(HWND, const FileDialog&) { return std::nullopt; }
    // The open dialog: the path of the file the user chose to read, none when
    // the dialog was cancelled.
    virtual std::optional<std::wstring> chooseOpenFile(HWND, const FileDialog&) { return std::nullopt; }
};

}  // namespace win32

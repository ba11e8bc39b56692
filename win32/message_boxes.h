#pragma once
// The real boxes: the system's message box, titled with the application title,
// centred on the screen, its text shown literally and broken into lines of at
// most half the screen's width; and the system's save dialog.
#include "win32/dialogs.h"
#include "win32/save_file.h"

namespace win32 {

class MessageBoxes final : public Dialogs {
public:
    void showNotice(HWND owner, std::wstring_view text) override;
    void showError(HWND owner, std::wstring_view boxText) override;
    std::optional<std::wstring> chooseSaveFile(HWND owner) override { return askSavePath(owner); }
};

}  // namespace win32

#pragma once
// The real boxes: the system's message box, titled with the application title,
// centred on the screen, its text shown literally and broken into lines of at
// most half the screen's width; and the system's open and save dialogs.
#include "win32/dialogs.h"

namespace win32 {

class MessageBoxes final : public Dialogs {
public:
    void showNotice(HWND owner, std::wstring_view text) override;
    void showError(HWND owner, std::wstring_view boxText) override;
    std::optional<std::wstring> chooseSaveFile(HWND owner, const FileDialog& dialog) override {
        return askSavePath(owner, dialog);
    }
    std::optional<std::wstring> chooseOpenFile(HWND owner, const FileDialog& dialog) override {
        return askOpenPath(owner, dialog);
    }
};

}  // namespace win32

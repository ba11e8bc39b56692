#pragma once
// The user's resolution setting, which Wine reads when a program starts.
#include <windows.h>

namespace test {

// The user's resolution setting for as long as it lives; the old one after.
class ResolutionSetting {
public:
    explicit ResolutionSetting(DWORD dpi) {
        RegCreateKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key_,
                        nullptr);
        DWORD size = sizeof old_;
        hadOld_ = RegQueryValueExW(key_, L"LogPixels", nullptr, nullptr, reinterpret_cast<BYTE*>(&old_), &size) == 0;
        set(dpi);
    }
    ~ResolutionSetting() {
        if (hadOld_) set(old_);
        else RegDeleteValueW(key_, L"LogPixels");
        RegCloseKey(key_);
    }
    ResolutionSetting(const ResolutionSetting&) = delete;
    ResolutionSetting& operator=(const ResolutionSetting&) = delete;

private:
    void set(DWORD dpi) {
        RegSetValueExW(key_, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi), sizeof dpi);
    }
    HKEY key_ = nullptr;
    DWORD old_ = 0;
    bool hadOld_ = false;
};

}  // namespace test

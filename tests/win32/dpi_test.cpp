// The program at twice the design resolution: the window and its controls are
// laid out in scaled pixels. Wine takes the resolution from the user's setting
// when a program starts, so the test starts the program anew. (The font is
// not checked: Wine's font mapper keeps the designed bitmap font even where
// the program asks for an outline font.)
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "form/layout.h"
#include "started_program.h"

namespace {

constexpr DWORD doubleDpi = 192;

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

TEST(DpiTest, atTwiceTheDesignResolutionEverythingIsTwiceAsLarge) {
    // Unscaled pixels: the system would scale another program's sizes for a
    // test that knows no resolution.
    SetThreadDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    const ResolutionSetting setting(doubleDpi);
    test::StartedProgram program(L"\"" + std::wstring(PROJECT1_EXE) + L"\"");
    const HWND window = program.waitForWindow();
    ASSERT_TRUE(window);

    RECT frame{};
    GetWindowRect(window, &frame);
    ASSERT_LE(frame.bottom, GetSystemMetrics(SM_CYSCREEN)) << "the screen is too small for the scaled window";

    RECT client{};
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 2 * form::window.clientWidth);
    EXPECT_EQ(client.bottom, 2 * form::window.clientHeight);

    for (const char* name : {"EATK", "ENSchaden", "Button2", "CBElementresistenz"}) {
        SCOPED_TRACE(name);
        const form::Control& designed = form::control(name);
        const RECT rect = test::clientRectOf(program.control(name));
        EXPECT_EQ(rect.left, 2 * designed.left);
        EXPECT_EQ(rect.top, 2 * designed.top);
        EXPECT_EQ(rect.right - rect.left, 2 * designed.width);
        EXPECT_EQ(rect.bottom - rect.top, 2 * designed.height);
    }

}

}  // namespace

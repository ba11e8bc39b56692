// The program at twice the design resolution: the window and its controls are
// laid out in scaled pixels. Wine takes the resolution from the user's setting
// when a program starts, so the test starts the program anew. (The font is
// not checked: Wine's font mapper keeps the designed bitmap font even where
// the program asks for an outline font.)
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "form/layout.h"
#include "win32/controls.h"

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

// The program, started for the test and closed again.
class Program {
public:
    Program() {
        std::wstring command = L"\"" + std::wstring(PROJECT1_EXE) + L"\"";
        STARTUPINFOW startup{sizeof startup};
        CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process_);
    }
    ~Program() {
        if (window) PostMessageW(window, WM_CLOSE, 0, 0);
        if (process_.hProcess) {
            if (WaitForSingleObject(process_.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(process_.hProcess, 1);
            CloseHandle(process_.hProcess);
            CloseHandle(process_.hThread);
        }
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Waits until the program's window is on the screen.
    bool waitForWindow() {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!window && std::chrono::steady_clock::now() < end) {
            EnumWindows(&Program::takeIfOurs, reinterpret_cast<LPARAM>(this));
            if (!window) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return window != nullptr;
    }

    HWND control(const char* name) const {
        for (std::size_t i = 0; i < form::controls.size(); ++i) {
            if (std::string_view(form::controls[i].name) == name) {
                return GetDlgItem(window, win32::firstControlId + static_cast<int>(i));
            }
        }
        return nullptr;
    }

    HWND window = nullptr;

private:
    static BOOL CALLBACK takeIfOurs(HWND candidate, LPARAM self) {
        auto* program = reinterpret_cast<Program*>(self);
        DWORD owner = 0;
        GetWindowThreadProcessId(candidate, &owner);
        if (owner != program->process_.dwProcessId || !IsWindowVisible(candidate)) return TRUE;
        program->window = candidate;
        return FALSE;
    }

    PROCESS_INFORMATION process_{};
};

RECT clientRectOf(HWND parent, HWND child) {
    RECT rect{};
    GetWindowRect(child, &rect);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

TEST(DpiTest, atTwiceTheDesignResolutionEverythingIsTwiceAsLarge) {
    // Unscaled pixels: the system would scale another program's sizes for a
    // test that knows no resolution.
    SetThreadDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    const ResolutionSetting setting(doubleDpi);
    Program program;
    ASSERT_TRUE(program.waitForWindow());

    RECT frame{};
    GetWindowRect(program.window, &frame);
    ASSERT_LE(frame.bottom, GetSystemMetrics(SM_CYSCREEN)) << "the screen is too small for the scaled window";

    RECT client{};
    GetClientRect(program.window, &client);
    EXPECT_EQ(client.right, 2 * form::window.clientWidth);
    EXPECT_EQ(client.bottom, 2 * form::window.clientHeight);

    for (const char* name : {"EATK", "ENSchaden", "Button2", "CBElementresistenz"}) {
        SCOPED_TRACE(name);
        const form::Control& designed = form::control(name);
        const RECT rect = clientRectOf(program.window, program.control(name));
        EXPECT_EQ(rect.left, 2 * designed.left);
        EXPECT_EQ(rect.top, 2 * designed.top);
        EXPECT_EQ(rect.right - rect.left, 2 * designed.width);
        EXPECT_EQ(rect.bottom - rect.top, 2 * designed.height);
    }

}

}  // namespace

#pragma once
// A program started by a test, and the windows it shows: its main window
// and the boxes it opens. It is closed, or ended, when the test is done.
#include <windows.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "form/layout.h"
#include "win32/controls.h"
#include "window_queries.h"

namespace test {

// A program's path as a command line names it: in quotes, for the spaces.
inline std::wstring inQuotes(const std::wstring& path) { return L"\"" + path + L"\""; }

class StartedProgram {
public:
    // The command line as the system would run it: the program's path in
    // quotes, then its arguments.
    explicit StartedProgram(std::wstring commandLine) {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        started_ = CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                                  &process_) != 0;
    }
    ~StartedProgram() {
        if (!started_) return;
        if (window_) PostMessageW(window_, WM_CLOSE, 0, 0);
        if (WaitForSingleObject(process_.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(process_.hProcess, 1);
        CloseHandle(process_.hProcess);
        CloseHandle(process_.hThread);
    }
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    bool started() const { return started_; }
    DWORD id() const { return process_.dwProcessId; }

    // Its main window (its first visible top-level one), once it is on the
    // screen; closing it ends the program. Under Wine on a busy two-core
    // machine a start from a shortcut took longer than 20 s once.
    HWND waitForWindow(std::chrono::milliseconds limit = std::chrono::seconds(60)) {
        waitUntil([&] { return (window_ = topLevel(nullptr)) != nullptr; }, limit);
        return window_;
    }

    // A message box or dialog it has open.
    HWND waitForBox(std::chrono::milliseconds limit = std::chrono::seconds(10)) const {
        HWND box = nullptr;
        waitUntil([&] { return (box = topLevel(L"#32770")) != nullptr; }, limit);
        return box;
    }

    // One of the main window's controls, by its name in the window's table.
    // The window must be on the screen.
    HWND control(std::string_view name) const { return GetDlgItem(window_, win32::controlId(form::mainWindow, name)); }

    // Its exit code once it has ended, or nothing if it runs on past the limit.
    std::optional<DWORD> waitForExit(std::chrono::milliseconds limit = std::chrono::seconds(60)) const {
        if (!started_ || WaitForSingleObject(process_.hProcess, static_cast<DWORD>(limit.count())) != WAIT_OBJECT_0) {
            return std::nullopt;
        }
        DWORD code = 0;
        GetExitCodeProcess(process_.hProcess, &code);
        return code;
    }

private:
    // Its first visible top-level window of that class (any class if none).
    HWND topLevel(const wchar_t* className) const {
        struct Search {
            DWORD process;
            const wchar_t* className;
            HWND found = nullptr;
        } search{process_.dwProcessId, className};
        EnumWindows(
            [](HWND candidate, LPARAM param) {
                auto& s = *reinterpret_cast<Search*>(param);
                DWORD owner = 0;
                GetWindowThreadProcessId(candidate, &owner);
                if (owner != s.process || !IsWindowVisible(candidate)) return TRUE;
                if (s.className && classOf(candidate) != s.className) return TRUE;
                s.found = candidate;
                return FALSE;
            },
            reinterpret_cast<LPARAM>(&search));
        return search.found;
    }

    PROCESS_INFORMATION process_{};
    bool started_ = false;
    HWND window_ = nullptr;
};

}  // namespace test

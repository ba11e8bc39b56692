#pragma once
// Shared by the launchers under Wine: a program started as its own process, timed from its start to its first
// painted window, and closed again.
//
// "Painted": the program's GUI thread has first waited for input (WaitForInputIdle), and its visible top-level
// window and that window's visible children have nothing left to paint (no update region). A thread only goes idle
// once its queue holds nothing, pending WM_PAINTs included, so by then the window and its controls have handled
// their first WM_PAINT. Checked under Wine against a window logging its own paints: WaitForInputIdle returned
// 0.1 ms after the last control's WM_PAINT ended, with the window's pixels already on the screen. A program that
// waits for messages before it shows its window goes idle too early; then the window is polled every millisecond
// until it is visible with nothing left to paint.
#include <windows.h>

#include <string>

namespace bench {

inline constexpr DWORD startTimeout = 30'000;  // ms until the program counts as hung
inline constexpr DWORD closeTimeout = 10'000;

inline long long ticks() {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now.QuadPart;
}

inline double milliseconds(long long from, long long to) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(to - from) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

inline HWND visibleTopLevelWindow(DWORD processId) {
    struct Search {
        DWORD processId;
        HWND found;
    } search{processId, nullptr};
    EnumWindows(
        [](HWND window, LPARAM param) -> BOOL {
            auto& wanted = *reinterpret_cast<Search*>(param);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner != wanted.processId || !IsWindowVisible(window) || GetWindow(window, GW_OWNER)) return TRUE;
            wanted.found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

inline bool needsPaint(HWND window) { return IsWindowVisible(window) && GetUpdateRect(window, nullptr, FALSE); }

inline bool isPainted(HWND window) {
    if (!window || needsPaint(window)) return false;
    bool pending = false;
    EnumChildWindows(
        window,
        [](HWND child, LPARAM param) -> BOOL {
            if (!needsPaint(child)) return TRUE;
            *reinterpret_cast<bool*>(param) = true;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&pending));
    return !pending;
}

// Starts the program with its arguments (none, or as one command-line text); false when the system cannot.
inline bool startProgram(const wchar_t* path, PROCESS_INFORMATION& process, const wchar_t* arguments = L"") {
    std::wstring commandLine = L"\"" + std::wstring(path) + L"\"";
    if (*arguments) commandLine += L" " + std::wstring(arguments);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    return CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &process) != 0;
}

// Waits for the first painted window; gives it and the moment it was seen, or no window when the program ended
// or hung first.
inline HWND waitForFirstPaint(const PROCESS_INFORMATION& process, long long start, long long& paintedAt) {
    WaitForInputIdle(process.hProcess, startTimeout);
    for (;;) {
        paintedAt = ticks();
        HWND window = visibleTopLevelWindow(process.dwProcessId);
        if (isPainted(window)) return window;
        if (WaitForSingleObject(process.hProcess, 1) != WAIT_TIMEOUT) return nullptr;
        if (milliseconds(start, paintedAt) > startTimeout) return nullptr;
    }
}

inline void closeAndWait(HANDLE process, HWND window) {
    PostMessageW(window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process, closeTimeout) != WAIT_OBJECT_0) TerminateProcess(process, 1);
}

inline std::wstring programName(std::wstring path) {
    path.erase(0, path.find_last_of(L"\\/") + 1);
    if (path.size() > 4 && _wcsicmp(path.c_str() + path.size() - 4, L".exe") == 0) path.resize(path.size() - 4);
    return path;
}

}  // namespace bench

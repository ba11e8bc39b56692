#pragma once
// Small questions the window tests ask of windows, the test's own or another
// program's, and of the system they run on.
#include <windows.h>

#include <chrono>
#include <string>
#include <thread>

namespace test {

// The control of a message box that holds its text.
inline constexpr int messageBoxTextId = 0xFFFF;

inline std::wstring classOf(HWND window) {
    wchar_t name[32] = {};
    GetClassNameW(window, name, 32);
    return name;
}

// A control's rectangle in its parent's client area.
inline RECT clientRectOf(HWND control) {
    RECT rect{};
    GetWindowRect(control, &rect);
    MapWindowPoints(HWND_DESKTOP, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// A window's text, also of another program's control, which keeps its text
// from GetWindowText.
inline std::wstring otherProgramText(HWND window) {
    wchar_t text[4096] = {};
    const LRESULT length = SendMessageW(window, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text));
    return std::wstring(text, static_cast<std::size_t>(length));
}

inline bool underWine() { return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr; }

// Asks again until the answer is there or the time is up.
inline bool waitUntil(auto condition, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

}  // namespace test

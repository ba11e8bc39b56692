/*
 * Fits a text for a box, breaks it into lines measured in the message font and shows it in a
 * system message box with an OK button. Notices and errors both go through showBox and differ only
 * in the icon. It sets a hook for its own thread before opening the box; centreBox then moves the
 * box and removes the hook. The two share the hook's handle in a thread-local variable, where null
 * means that it is already removed.
 */
#include "win32/message_boxes.h"

#include <string>

#include "form/text_rules.h"
#include "win32/app_title.h"
#include "win32/text_lines.h"
#include "win32/wide_text.h"

namespace win32 {
namespace {

RECT workArea(HWND window) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    return monitor.rcWork;
}

// The font the system's message boxes write their text in.
HFONT createMessageFont(HWND owner) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    const UINT dpi = owner ? GetDpiForWindow(owner) : 0;
    // Without an owner there is no window to take a resolution from, so the system-wide metrics
    // serve, as they do when the first query fails.
    if (!dpi || !SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi)) {
        SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    }
    return CreateFontIndirectW(&metrics.lfMessageFont);
}

std::wstring linesOfHalfScreen(HWND owner, std::wstring_view text) {
    const RECT area = workArea(owner);
    HDC dc = GetDC(nullptr);
    HFONT font = createMessageFont(owner);
    HGDIOBJ previous = SelectObject(dc, font);
    std::wstring lines = breakIntoLines(dc, text, (area.right - area.left) / 2);
    // A font still selected in a device context cannot be deleted, so the previous one goes back
    // first.
    SelectObject(dc, previous);
    DeleteObject(font);
    ReleaseDC(nullptr, dc);
    return lines;
}

// The box is moved to the middle of its screen's work area when it is
// activated, before it is drawn.
thread_local HHOOK centringHook = nullptr;

LRESULT CALLBACK centreBox(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE) {
        const auto box = reinterpret_cast<HWND>(wParam);
        RECT frame{};
        GetWindowRect(box, &frame);
        const RECT area = workArea(box);
        const int width = frame.right - frame.left;
        const int height = frame.bottom - frame.top;
        // On a work area from 1920 to 3840 a box 400 wide gets its left edge at 1920 + (1920 -
        // 400) / 2 = 2680.
        SetWindowPos(box, nullptr, area.left + (area.right - area.left - width) / 2,
                     area.top + (area.bottom - area.top - height) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        // Removed at the first activation, so that activating the box again does not undo a move
        // by the user.
        UnhookWindowsHookEx(centringHook);
        centringHook = nullptr;
        return 0;
    }
    return CallNextHookEx(centringHook, code, wParam, lParam);
}

void showBox(HWND owner, std::wstring_view text, UINT icon) {
    const std::wstring shown = linesOfHalfScreen(owner, fromU16(form::fitForBox(toU16(text))));
    const std::wstring title = applicationTitle();
    centringHook = SetWindowsHookExW(WH_CBT, centreBox, nullptr, GetCurrentThreadId());
    MessageBoxW(owner, shown.c_str(), title.c_str(), MB_OK | icon);
    // Still set if no window was activated, for instance because the box could not be created.
    if (centringHook) {
        UnhookWindowsHookEx(centringHook);
        centringHook = nullptr;
    }
}

}  // namespace

void MessageBoxes::showNotice(HWND owner, std::wstring_view text) { showBox(owner, text, 0); }

void MessageBoxes::showError(HWND owner, std::wstring_view boxText) { showBox(owner, boxText, MB_ICONERROR); }

}  // namespace win32

/*
 * Constructing a BoxWatcher starts the worker, so it has to exist before the call that opens the
 * box, because that call blocks the window's thread until the box closes. The worker polls for the
 * box, copies its texts, buttons, icon and frame into a snapshot, then posts the key. The snapshot
 * is shared without a lock; joining the worker before reading it is what keeps the two threads
 * apart.
 */
#pragma once
// Looks from a second thread at the next message box the window's thread
// opens, then presses a key in it; a box the key does not close is closed
// all the same, and a box that never comes is given up on.
#include <windows.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "win32/wide_text.h"
#include "window_queries.h"

namespace test {

struct BoxSnapshot {
    bool seen = false;
    std::wstring title;
    std::wstring text;
    bool icon = false;
    std::vector<std::wstring> buttons;
    RECT frame{};
    bool closedByKey = false;
};

class BoxWatcher {
public:
    // Must run on the thread that will open the box, since its id is what the search is limited
    // to.
    BoxWatcher(WORD closingKey) : guiThread_(GetCurrentThreadId()), thread_([this, closingKey] { watch(closingKey); }) {}
    ~BoxWatcher() {
        if (thread_.joinable()) thread_.join();
    }
    // Blocks until the worker ends, so call it once the box has closed: earlier, the window's
    // thread would wait here instead of opening it.
    const BoxSnapshot& snapshot() {
        if (thread_.joinable()) thread_.join();
        return snapshot_;
    }

private:
    HWND findBox() const {
        HWND box = nullptr;
        EnumThreadWindows(
            guiThread_,
            [](HWND window, LPARAM found) {
                // #32770 is the system's dialog class; TRUE continues the enumeration, FALSE below
                // ends it at the first match.
                if (classOf(window) != L"#32770" || !IsWindowVisible(window)) return TRUE;
                *reinterpret_cast<HWND*>(found) = window;
                return FALSE;
            },
            reinterpret_cast<LPARAM>(&box));
        return box;
    }

    void take(HWND box) {
        snapshot_.seen = true;
        snapshot_.title = win32::windowText(box);
        snapshot_.text = win32::windowText(GetDlgItem(box, messageBoxTextId));
        for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            if (!IsWindowVisible(child)) continue;
            if (classOf(child) == L"Button") snapshot_.buttons.push_back(win32::windowText(child));
            const bool iconControl = (GetWindowLongPtrW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON;
            if (classOf(child) == L"Static" && iconControl && SendMessageW(child, STM_GETICON, 0, 0)) snapshot_.icon = true;
        }
        GetWindowRect(box, &snapshot_.frame);
    }

    void watch(WORD key) {
        HWND box = nullptr;
        if (!waitUntil([&] { return (box = findBox()) != nullptr; }, std::chrono::milliseconds(5000))) return;
        Sleep(50);  // let it settle where it opens
        take(box);
        GUITHREADINFO focus{};
        focus.cbSize = sizeof focus;
        GetGUIThreadInfo(guiThread_, &focus);
        // GetFocus would see only the worker's own focus, hence the query by thread id.
        const HWND target = focus.hwndFocus ? focus.hwndFocus : box;
        PostMessageW(target, WM_KEYDOWN, key, 1);
        // Bits 30 and 31 mark a key that was down and is now released; the low 1 is the repeat
        // count.
        PostMessageW(target, WM_KEYUP, key, 0xC0000001);
        snapshot_.closedByKey = waitUntil([&] { return !IsWindow(box); }, std::chrono::milliseconds(4000));
        if (!snapshot_.closedByKey) PostMessageW(box, WM_COMMAND, IDOK, 0);
    }

    DWORD guiThread_;
    BoxSnapshot snapshot_;
    // Declared last: members initialise in this order, and the worker uses both others at once.
    std::thread thread_;
};

}  // namespace test

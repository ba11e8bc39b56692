// Pastes very long texts into a field of each program's window as a user would (the text on the clipboard, the
// field's text selected, then WM_PASTE, which Ctrl+V becomes) and times each paste until the field has painted
// the text; prints the median of RUNS runs. Each program runs as its own process, started as program_window.h
// describes; a paste that takes longer than the bound is reported as "> N s", its program is ended and started
// anew, and the other cases still run.
// Usage: paste_probe PROGRAM.exe BARE.exe [RUNS] [BOUND_SECONDS]   (the second one is the bare window, whose
// field would keep the system's default length limit, 30,000 characters under Wine: it gets the program's)
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <optional>
#include <string>
#include <vector>

#include "form/layout.h"
#include "program_window.h"
#include "win32/controls.h"

namespace {

using namespace bench;

struct PasteCase {
    const char* what;
    wchar_t character;
    std::size_t length;
};

constexpr PasteCase cases[] = {
    {"10,000 digits", L'7', 10'000},     {"10,000 letters", L'a', 10'000},
    {"100,000 digits", L'7', 100'000},   {"100,000 letters", L'a', 100'000},
    {"1,000,000 digits", L'7', 1'000'000}, {"1,000,000 letters", L'a', 1'000'000},
};

bool putOnClipboard(const std::wstring& text) {
    if (!OpenClipboard(nullptr)) return false;
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    std::wmemcpy(static_cast<wchar_t*>(GlobalLock(memory)), text.c_str(), text.size() + 1);
    GlobalUnlock(memory);
    const bool placed = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    CloseClipboard();
    return placed;
}

// A message to another program's control; false when it did not answer within `bound` ms.
bool sendWithin(HWND control, UINT message, WPARAM wParam, LPARAM lParam, DWORD bound, DWORD_PTR* result = nullptr) {
    DWORD_PTR ignored = 0;
    return SendMessageTimeoutW(control, message, wParam, lParam, SMTO_NORMAL, bound, result ? result : &ignored) != 0;
}

// One program, started when a case needs it, with the field the texts go into.
class Program {
public:
    Program(const wchar_t* path, bool raiseLimit) : path_(path), raiseLimit_(raiseLimit) {}
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() {
        if (!running()) return;
        closeAndWait(process_.hProcess, window_);
        release();
    }

    std::wstring name() const { return programName(path_); }

    // The field, empty; none when the program does not start.
    HWND emptyField() {
        if (!running() && !start()) return nullptr;
        sendWithin(field_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""), startTimeout);
        return field_;
    }

    void end() {
        TerminateProcess(process_.hProcess, 1);
        WaitForSingleObject(process_.hProcess, closeTimeout);
        release();
    }

private:
    bool running() const { return window_ != nullptr; }

    bool start() {
        long long paintedAt = 0;
        if (!startProgram(path_, process_)) return false;
        window_ = waitForFirstPaint(process_, ticks(), paintedAt);
        field_ = window_ ? GetDlgItem(window_, win32::controlId(form::mainWindow, "EATK")) : nullptr;
        if (!field_) {
            std::fprintf(stderr, "%ls shows no field EATK\n", path_);
            if (window_) end();
            return false;
        }
        if (raiseLimit_) sendWithin(field_, EM_SETLIMITTEXT, win32::noLengthLimit, 0, startTimeout);
        sendWithin(field_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"0"), startTimeout);  // loads the text layout
        return true;
    }

    void release() {
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
        process_ = {};
        window_ = field_ = nullptr;
    }

    const wchar_t* path_;
    bool raiseLimit_;
    PROCESS_INFORMATION process_{};
    HWND window_ = nullptr;
    HWND field_ = nullptr;
};

// Seconds from the paste until the field has painted the whole text; nothing when that took longer than the bound.
std::optional<double> timePaste(HWND field, std::size_t length, DWORD bound) {
    if (!sendWithin(field, EM_SETSEL, 0, -1, bound)) return std::nullopt;
    const long long start = ticks();
    if (!sendWithin(field, WM_PASTE, 0, 0, bound)) return std::nullopt;
    while (needsPaint(field)) {
        if (milliseconds(start, ticks()) > bound) return std::nullopt;
        Sleep(1);
    }
    const double seconds = milliseconds(start, ticks()) / 1000.0;
    DWORD_PTR arrived = 0;
    sendWithin(field, WM_GETTEXTLENGTH, 0, 0, bound, &arrived);
    if (arrived != length) std::fprintf(stderr, "only %zu of %zu characters arrived\n", arrived, length);
    return seconds;
}

// The median of each program's runs, or the bound when a run went past it.
struct Timings {
    std::vector<double> seconds;
    bool overBound = false;

    std::string shown(DWORD bound) {
        char text[32];
        if (overBound) {
            std::snprintf(text, sizeof text, "> %lu s", bound / 1000);
        } else {
            std::sort(seconds.begin(), seconds.end());
            const std::size_t n = seconds.size();
            std::snprintf(text, sizeof text, "%.3f s", n % 2 ? seconds[n / 2] : (seconds[n / 2 - 1] + seconds[n / 2]) / 2);
        }
        return text;
    }
};

// Each program pastes the text `runs` times, the two in turn, the first one first in every other run.
bool timeCase(Program (&programs)[2], const PasteCase& c, int runs, DWORD bound, Timings (&timings)[2]) {
    for (int run = 0; run < runs; ++run) {
        for (int k = 0; k < 2; ++k) {
            const int i = run % 2 ? 1 - k : k;
            if (timings[i].overBound) continue;
            const HWND field = programs[i].emptyField();
            if (!field) return false;
            const std::optional<double> seconds = timePaste(field, c.length, bound);
            if (seconds) {
                timings[i].seconds.push_back(*seconds);
            } else {
                timings[i].overBound = true;
                programs[i].end();
            }
        }
    }
    return true;
}

}  // namespace

int wmain(int argumentCount, wchar_t** arguments) {
    if (argumentCount < 3 || argumentCount > 5) {
        std::fprintf(stderr, "usage: paste_probe PROGRAM.exe BARE.exe [RUNS] [BOUND_SECONDS]\n");
        return 2;
    }
    const int runs = argumentCount > 3 ? _wtoi(arguments[3]) : 3;
    const DWORD bound = (argumentCount > 4 ? static_cast<DWORD>(_wtoi(arguments[4])) : 60) * 1000;
    Program programs[] = {{arguments[1], false}, {arguments[2], true}};

    std::printf("medians of %d runs\n%-20s %14ls %14ls\n", runs, "pasted", programs[0].name().c_str(),
                programs[1].name().c_str());
    for (const PasteCase& c : cases) {
        if (!putOnClipboard(std::wstring(c.length, c.character))) {
            std::fprintf(stderr, "the clipboard does not take %s\n", c.what);
            return 2;
        }
        Timings timings[2];
        if (!timeCase(programs, c, runs, bound, timings)) return 2;
        std::printf("%-20s %14s %14s\n", c.what, timings[0].shown(bound).c_str(), timings[1].shown(bound).c_str());
        std::fflush(stdout);
    }
    return 0;
}

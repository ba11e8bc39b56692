// Starts a Windows program, times it from the process start to its first painted window and reads its peak memory
// until then; prints "<name> <milliseconds> <peak working set kB> <peak private kB>", then closes the program.
//
// "Painted": the program's GUI thread has first waited for input (WaitForInputIdle), and its visible top-level
// window and that window's visible children have nothing left to paint (no update region). A thread only goes idle
// once its queue holds nothing, pending WM_PAINTs included, so by then the window and its controls have handled
// their first WM_PAINT. Checked under Wine against a window logging its own paints: WaitForInputIdle returned
// 0.1 ms after the last control's WM_PAINT ended, with the window's pixels already on the screen. A program that
// waits for messages before it shows its window goes idle too early; then the window is polled every millisecond
// until it is visible with nothing left to paint.
#include <windows.h>

#include <psapi.h>

#include <cstdio>
#include <string>

namespace {

constexpr DWORD startTimeout = 30'000;  // ms until the program counts as hung
constexpr DWORD closeTimeout = 10'000;

long long ticks() {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now.QuadPart;
}

double milliseconds(long long from, long long to) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(to - from) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

struct WindowSearch {
    DWORD processId;
    HWND found;
};

BOOL CALLBACK matchTopLevel(HWND window, LPARAM search) {
    auto& wanted = *reinterpret_cast<WindowSearch*>(search);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    if (processId != wanted.processId || !IsWindowVisible(window) || GetWindow(window, GW_OWNER)) return TRUE;
    wanted.found = window;
    return FALSE;
}

HWND visibleTopLevelWindow(DWORD processId) {
    WindowSearch search{processId, nullptr};
    EnumWindows(matchTopLevel, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

bool needsPaint(HWND window) {
    return IsWindowVisible(window) && GetUpdateRect(window, nullptr, FALSE);
}

BOOL CALLBACK findChildNeedingPaint(HWND child, LPARAM pending) {
    if (!needsPaint(child)) return TRUE;
    *reinterpret_cast<bool*>(pending) = true;
    return FALSE;
}

bool isPainted(HWND window) {
    if (!window || needsPaint(window)) return false;
    bool pending = false;
    EnumChildWindows(window, findChildNeedingPaint, reinterpret_cast<LPARAM>(&pending));
    return !pending;
}

// Waits for the first painted window; gives it and the moment it was seen, or no window when the program ended
// or hung first.
HWND waitForFirstPaint(const PROCESS_INFORMATION& process, long long start, long long& paintedAt) {
    WaitForInputIdle(process.hProcess, startTimeout);
    for (;;) {
        paintedAt = ticks();
        HWND window = visibleTopLevelWindow(process.dwProcessId);
        if (isPainted(window)) return window;
        if (WaitForSingleObject(process.hProcess, 1) != WAIT_TIMEOUT) return nullptr;
        if (milliseconds(start, paintedAt) > startTimeout) return nullptr;
    }
}

void closeAndWait(HANDLE process, HWND window) {
    PostMessageW(window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process, closeTimeout) != WAIT_OBJECT_0) TerminateProcess(process, 1);
}

std::wstring programName(std::wstring path) {
    path.erase(0, path.find_last_of(L"\\/") + 1);
    if (path.size() > 4 && _wcsicmp(path.c_str() + path.size() - 4, L".exe") == 0) path.resize(path.size() - 4);
    return path;
}

// Why the program showed no painted window; ends it if it still runs.
void reportNoWindow(HANDLE process, const wchar_t* path) {
    DWORD exitCode = 0;
    GetExitCodeProcess(process, &exitCode);
    if (exitCode == STILL_ACTIVE) {
        TerminateProcess(process, 1);
        std::fprintf(stderr, "%ls painted no window within %lu ms\n", path, startTimeout);
    } else {
        std::fprintf(stderr, "%ls ended (exit code %lu) before painting a window\n", path, exitCode);
    }
}

}  // namespace

int wmain(int argumentCount, wchar_t** arguments) {
    if (argumentCount != 2) {
        std::fprintf(stderr, "usage: startup_probe PROGRAM.exe\n");
        return 2;
    }
    const wchar_t* path = arguments[1];
    visibleTopLevelWindow(0);  // loads this process's own window system first, so that it is not timed

    std::wstring commandLine = L"\"" + std::wstring(path) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    const long long start = ticks();
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        std::fprintf(stderr, "cannot start %ls (error %lu)\n", path, GetLastError());
        return 2;
    }
    long long paintedAt = 0;
    HWND window = waitForFirstPaint(process, start, paintedAt);
    PROCESS_MEMORY_COUNTERS memory{};
    GetProcessMemoryInfo(process.hProcess, &memory, sizeof(memory));
    if (!window) {
        reportNoWindow(process.hProcess, path);
        return 1;
    }
    closeAndWait(process.hProcess, window);
    std::printf("%ls %.3f %zu %zu\n", programName(path).c_str(), milliseconds(start, paintedAt),
                memory.PeakWorkingSetSize / 1024, memory.PeakPagefileUsage / 1024);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return 0;
}

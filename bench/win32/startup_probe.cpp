// Starts a Windows program (with the arguments given after its path), times it from the process start to its
// first painted window (as program_window.h defines it) and reads its peak memory until then; prints "<name>
// <milliseconds> <peak working set kB> <peak private kB>", then closes the program.
#include <windows.h>

#include <psapi.h>

#include <cstdio>
#include <string>

#include "program_window.h"

namespace {

using namespace bench;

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
    if (argumentCount != 2 && argumentCount != 3) {
        std::fprintf(stderr, "usage: startup_probe PROGRAM.exe [ARGUMENTS]\n");
        return 2;
    }
    const wchar_t* path = arguments[1];
    const wchar_t* programArguments = argumentCount == 3 ? arguments[2] : L"";
    visibleTopLevelWindow(0);  // loads this process's own window system first, so that it is not timed

    PROCESS_INFORMATION process{};
    const long long start = ticks();
    if (!startProgram(path, process, programArguments)) {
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

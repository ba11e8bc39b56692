#pragma once
// The probe's own memory: its working set and its committed private bytes.
#include <windows.h>

#include <psapi.h>

namespace bench {

struct Memory {
    SIZE_T workingSet, privateBytes;
};

inline Memory memoryInUse() {
    PROCESS_MEMORY_COUNTERS_EX counters{};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters), sizeof counters);
    // Wine leaves PrivateUsage at 0; the committed private bytes are the same figure.
    return {counters.WorkingSetSize, counters.PrivateUsage ? counters.PrivateUsage : counters.PagefileUsage};
}

}  // namespace bench

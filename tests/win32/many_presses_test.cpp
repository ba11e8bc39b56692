// Many presses of both calculation buttons, good and failing inputs in turn:
// the figures stay right and memory stays flat.
#include "window_fixture.h"

#include <psapi.h>

#include <cstdio>

namespace {

struct Press {
    const char* button;
    const char* field;  // the one input the press changes, and its text
    const char* text;
    const char* resultField;
    const char* result;  // empty when the run fails
};

// Each press changes only the one input that makes it pass or fail.
const std::vector<std::pair<const char*, const char*>> startingInputs = {
    {"EATK", "120"}, {"EWaffe", "30"}, {"EDEF", "100"}, {"EHitrate", "95"}, {"EEVA", "5"}, {"EAgi", "50"},
};
const Press presses[] = {
    {"Button1", "EHP", "500", "ESchaden", "400"},
    {"Button1", "EHP", "x", "ESchaden", ""},
    {"Button3", "EDex", "50", "ETrefferwahrscheinlichkeit", "82.65"},
    {"Button3", "EDex", "0", "ETrefferwahrscheinlichkeit", ""},
};

struct Memory {
    SIZE_T workingSet, privateBytes;
};

Memory memoryInUse() {
    PROCESS_MEMORY_COUNTERS_EX counters{};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters), sizeof counters);
    // Wine leaves PrivateUsage at 0; the committed private bytes are the same figure.
    return {counters.WorkingSetSize, counters.PrivateUsage ? counters.PrivateUsage : counters.PagefileUsage};
}

bool press(test::Form& form, const Press& p) {
    form.setText(p.field, p.text);
    const std::size_t errorsBefore = form.record.errors.size();
    win32::press(form.control(p.button));
    if (form.text(p.resultField) != p.result) return false;
    const bool fails = *p.result == '\0';
    return form.record.errors.size() == errorsBefore + (fails ? 1 : 0);
}

TEST(ManyPressesTest, hundredThousandPressesKeepFiguresAndMemory) {
    test::Form form;  // not shown: the keyboard stays with the tests that run beside this one
    test::DecimalSeparatorSetting fullStop(form.handle(), L".");
    for (const auto& [field, text] : startingInputs) form.setText(field, text);
    constexpr int total = 100'000;
    constexpr int warmUp = 1'000;
    Memory afterWarmUp{};
    for (int i = 0; i < total; ++i) {
        ASSERT_TRUE(press(form, presses[i % std::size(presses)])) << "press " << i;
        if (i % 64 == 0) {
            form.pump();
            form.record = {};  // the record itself is not the window's memory
        }
        if (i + 1 == warmUp) afterWarmUp = memoryInUse();
    }
    form.pump();
    const Memory atEnd = memoryInUse();
    std::printf("working set %zu -> %zu kB, private %zu -> %zu kB\n", afterWarmUp.workingSet / 1024,
                atEnd.workingSet / 1024, afterWarmUp.privateBytes / 1024, atEnd.privateBytes / 1024);
    constexpr SIZE_T megabyte = 1024 * 1024;
    EXPECT_LT(atEnd.workingSet, afterWarmUp.workingSet + megabyte);
    EXPECT_LT(atEnd.privateBytes, afterWarmUp.privateBytes + megabyte);
}

}  // namespace

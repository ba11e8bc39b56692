// The series window with 1,000 rows: each Berechnen timed from the press until the list has drawn its rows and
// the chart its geometry, RUNS times (median and slowest); then the window's memory over 1,000 recalculations,
// after the first 50 and at the end. The series: DEF from 0 to 999 in steps of 1, the other fields typical.
// Usage: series_probe [RUNS]   (bench/series-win32.sh runs it under Wine)
#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <vector>

#include "memory_in_use.h"
#include "program_window.h"
#include "win32/Unit2.h"
#include "win32/keys.h"
#include "win32/wide_text.h"

namespace {

using namespace bench;

void pump() {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void enterSeries(const TForm2& form) {
    const struct {
        const char* field;
        const wchar_t* text;
    } texts[] = {
        {"EATK", L"120"}, {"EWaffe", L"30"}, {"EHP", L"5000"}, {"EDex", L"60"}, {"EAgi", L"40"},
        {"EVon", L"0"},   {"EBis", L"999"},  {"ESchritt", L"1"},
    };
    for (const auto& t : texts) SetWindowTextW(form.control(t.field), t.text);
    SendMessageW(form.control("DDFeld"), CB_SETCURSEL, 5, 0);  // DEF
}

// One Berechnen, its rows shown and its chart drawn: milliseconds. What the press left to paint is painted
// then (the list's visible rows and header, the chart), as the next pass of the message loop would.
double computeAndShow(const TForm2& form) {
    const long long start = ticks();
    win32::press(form.control("BBerechnen"));
    RedrawWindow(form.handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    return milliseconds(start, ticks());
}

}  // namespace

int wmain(int argumentCount, wchar_t** arguments) {
    const int runs = argumentCount > 1 ? std::max(1, _wtoi(arguments[1])) : 30;
    TForm2 form;
    form.show();
    pump();
    enterSeries(form);
    computeAndShow(form);  // the first run loads what the later ones find loaded
    if (form.series().rows.size() != 1000) {
        std::fprintf(stderr, "the series has %zu rows, not 1000\n", form.series().rows.size());
        return 1;
    }

    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        times.push_back(computeAndShow(form));
        pump();
    }
    std::sort(times.begin(), times.end());
    std::printf("1,000 rows computed and shown: median %.1f ms, slowest %.1f ms of %d runs (target 100 ms)\n",
                times[times.size() / 2], times.back(), runs);

    constexpr int recalculations = 1000;
    constexpr int warmUp = 50;
    Memory afterWarmUp{};
    for (int i = 0; i < recalculations; ++i) {
        computeAndShow(form);
        pump();
        if (i + 1 == warmUp) afterWarmUp = memoryInUse();
    }
    const Memory atEnd = memoryInUse();
    std::printf("memory over %d recalculations, after %d and at the end: working set %zu -> %zu kB, private %zu -> "
                "%zu kB\n",
                recalculations, warmUp, afterWarmUp.workingSet / 1024, atEnd.workingSet / 1024,
                afterWarmUp.privateBytes / 1024, atEnd.privateBytes / 1024);
    return times[times.size() / 2] <= 100 ? 0 : 3;
}

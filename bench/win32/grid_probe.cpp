// The Kreuztabelle with 100 rows and 100 columns: each Berechnen timed from the press until the grid, its colours
// and its legend are painted, RUNS times (median and slowest); then the memory over 1,000 recalculations. The
// grid: ATK from 0 to 990 against DEF from 0 to 990, both in steps of 10, of Schläge, with Waffe 35 and HP 500.
// Usage: grid_probe [RUNS]   (bench/grid-win32.sh runs it under Wine)
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <vector>

#include "memory_in_use.h"
#include "program_window.h"
#include "calc/grid_colours.h"
#include "win32/Unit4.h"
#include "win32/keys.h"

namespace {

using namespace bench;

void pump() {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void enterGrid(const TForm4& form) {
    const struct {
        const char* field;
        const wchar_t* text;
    } typed[] = {
        {"EWaffe", L"35"}, {"EHP", L"500"}, {"EZeilenVon", L"0"}, {"EZeilenBis", L"990"}, {"EZeilenSchritt", L"10"},
        {"ESpaltenVon", L"0"}, {"ESpaltenBis", L"990"}, {"ESpaltenSchritt", L"10"},
    };
    for (const auto& t : typed) SetWindowTextW(form.control(t.field), t.text);
}

// One Berechnen, the grid and its legend painted: milliseconds.
double computeAndShow(const TForm4& form) {
    const long long start = ticks();
    win32::press(form.control("BBerechnen"));
    RedrawWindow(form.handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    return milliseconds(start, ticks());
}

// The grid the window computes, of its fields as they are.
calc::GridInputs inputsOf(const TForm4& form) {
    calc::GridInputs inputs = calc::startingGridInputs(form.decimalSeparator());
    for (const calc::Field field : calc::inputFields) inputs.matchup.text(field) = form.text(calc::fieldName(field));
    inputs.rows = {form.text("EZeilenVon"), form.text("EZeilenBis"), form.text("EZeilenSchritt")};
    inputs.columns = {form.text("ESpaltenVon"), form.text("ESpaltenBis"), form.text("ESpaltenSchritt")};
    return inputs;
}

double median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int wmain(int argumentCount, wchar_t** arguments) {
    const int runs = argumentCount > 1 ? std::max(1, _wtoi(arguments[1])) : 30;
    TForm4 form(nullptr, [] { return false; });
    ShowWindow(form.handle(), SW_MAXIMIZE);  // as many cells in view as the screen holds
    pump();
    enterGrid(form);
    computeAndShow(form);  // the first run loads what the later ones find loaded
    if (form.grid().rows() != 100 || form.grid().columns() != 100) {
        std::fprintf(stderr, "the grid has %zu x %zu cells, not 100 x 100\n", form.grid().rows(), form.grid().columns());
        return 1;
    }

    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        times.push_back(computeAndShow(form));
        pump();
    }
    std::sort(times.begin(), times.end());
    std::printf("100 x 100 cells computed and shown: median %.1f ms, slowest %.1f ms of %d runs (target 100 ms)\n",
                times[times.size() / 2], times.back(), runs);

    // The core's share: the cells computed and coloured without a window; the window's share: shown and painted.
    std::vector<double> computed, shown;
    const calc::GridInputs inputs = inputsOf(form);
    for (int i = 0; i < runs; ++i) {
        long long start = ticks();
        const calc::Grid grid = calc::computeGrid(inputs);
        const form::heat::HeatMap colours = calc::gridColours(grid, form::heat::Mode::colours);
        computed.push_back(milliseconds(start, ticks()));
        start = ticks();
        form.showGrid(grid, colours);
        RedrawWindow(form.handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        shown.push_back(milliseconds(start, ticks()));
        pump();
    }
    std::printf("computed and coloured alone: median %.1f ms; shown and painted alone: median %.1f ms\n",
                median(computed), median(shown));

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

// The Kampftabelle with 10,000 rows: each opening of a table file timed from reading the file until the list has
// drawn its rows, RUNS times (median and slowest). The table: a name, a level, DEF, HP and Tem (Agi) varying row by
// row and the check box's word, as a designer's table of enemies has them; ATK and Waffe come from the fields.
// Usage: battle_probe [RUNS]   (bench/battle-win32.sh runs it under Wine)
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "program_window.h"
#include "win32/Unit3.h"

namespace {

using namespace bench;

constexpr std::size_t rows = 10000;

void pump() {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

std::string enemies() {
    std::string table = "Gegner;Stufe;DEF;HP;Tem (Agi);Elementresistenz?\r\n";
    for (std::size_t i = 0; i < rows; ++i) {
        table += "Gegner " + std::to_string(i + 1) + ";" + std::to_string(1 + i % 99) + ";" + std::to_string(i % 400) +
                 ";" + std::to_string(30 + i * 7 % 9000) + ";" + std::to_string(5 + i % 60) + ";" +
                 (i % 3 == 0 ? "ja" : "nein") + "\r\n";
    }
    return table;
}

calc::Matchup fieldsOf(const TForm3& form) {
    calc::Matchup matchup;
    for (const calc::Field field : calc::inputFields) matchup.text(field) = form.text(calc::fieldName(field));
    return matchup;
}

// One opening, its rows shown and painted: milliseconds.
double openAndShow(TForm3& form, const std::wstring& file) {
    const long long start = ticks();
    form.openFile(file);
    RedrawWindow(form.handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    return milliseconds(start, ticks());
}

}  // namespace

int wmain(int argumentCount, wchar_t** arguments) {
    const int runs = argumentCount > 1 ? std::max(1, _wtoi(arguments[1])) : 30;
    const std::filesystem::path file = std::filesystem::temp_directory_path() / L"battle_probe.csv";
    std::ofstream(file, std::ios::binary) << enemies();
    TForm3 form;
    form.show();
    pump();
    SetWindowTextW(form.control("EATK"), L"120");
    SetWindowTextW(form.control("EWaffe"), L"35");
    SetWindowTextW(form.control("EDex"), L"60");
    openAndShow(form, file.wstring());  // the first run loads what the later ones find loaded
    if (form.handlers().table().rows.size() != rows) {
        std::fprintf(stderr, "the table has %zu rows, not %zu\n", form.handlers().table().rows.size(), rows);
        return 1;
    }

    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        times.push_back(openAndShow(form, file.wstring()));
        pump();
    }
    // The core's share: the same bytes read and computed without a window.
    const std::string bytes = enemies();
    std::vector<double> computed;
    for (int i = 0; i < runs; ++i) {
        const long long start = ticks();
        const calc::BattleTable table = calc::computeBattleTable(bytes, fieldsOf(form), form.decimalSeparator());
        computed.push_back(milliseconds(start, ticks()));
    }
    // The window's share: the computed table shown and drawn again.
    std::vector<double> shown;
    const calc::BattleTable table = calc::computeBattleTable(bytes, fieldsOf(form), form.decimalSeparator());
    const std::vector<std::size_t> order = calc::sortedOrder(table, std::nullopt);
    for (int i = 0; i < runs; ++i) {
        const long long start = ticks();
        form.showTable(table, order, std::nullopt);
        RedrawWindow(form.handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        shown.push_back(milliseconds(start, ticks()));
        pump();
    }
    std::filesystem::remove(file);
    std::sort(times.begin(), times.end());
    std::sort(computed.begin(), computed.end());
    std::sort(shown.begin(), shown.end());
    std::printf("10,000 rows read, computed and shown: median %.1f ms, slowest %.1f ms of %d runs (target 200 ms); "
                "read and computed alone: median %.1f ms, shown alone: median %.1f ms\n",
                times[times.size() / 2], times.back(), runs, computed[computed.size() / 2], shown[shown.size() / 2]);
    return times[times.size() / 2] <= 200 ? 0 : 3;
}

// The program's command line: --verlauf opens the series window as the
// program's one window, --tabelle or a file's path the Kampftabelle (with
// that file's rows, or the box that it cannot be read), any other option
// leaves the main window as it is; the window's close box ends the program
// either way. And the series window and the Kampftabelle at twice the design
// resolution, laid out in scaled pixels.
#include <windows.h>

#include <gtest/gtest.h>

#include <commctrl.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "form/battle_window.h"
#include "form/series_window.h"
#include "resolution_setting.h"
#include "started_program.h"

namespace {

constexpr const form::WindowProperties& seriesDesign = form::seriesWindow.properties;

TEST(ProgramTest, eachWindowsOptionOpensItInsteadOfTheMainWindow) {
    const struct {
        const wchar_t* arguments;
        const wchar_t* windowClass;
        const wchar_t* title;
    } cases[] = {
        {L"--verlauf", L"TForm2", L"Werteverlauf"},
        {L"--tabelle", L"TForm3", L"Kampftabelle"},
        {L"", L"TForm1", L"Fabelwerk Schadensberechnung"},
        {L"--anders", L"TForm1", L"Fabelwerk Schadensberechnung"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        test::StartedProgram program(test::inQuotes(PROJECT1_EXE) + L" " + c.arguments);
        const HWND window = program.waitForWindow();
        ASSERT_TRUE(window);
        EXPECT_EQ(test::classOf(window), c.windowClass);
        EXPECT_EQ(test::otherProgramText(window), c.title);
        PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
        EXPECT_EQ(program.waitForExit(std::chrono::seconds(20)), 0u);
    }
}

// What Explorer's "Öffnen mit" and a file dropped onto the program pass: the
// file's path, in quotes for its blanks. A file that cannot be read gets the
// box that names it.
TEST(ProgramTest, aFilesPathOpensTheKampftabelleWithIt) {
    namespace fs = std::filesystem;
    const fs::path table = fs::temp_directory_path() / L"Gegner im Wald.csv";
    { std::ofstream(table, std::ios::binary) << "Gegner;DEF;HP\r\nSchleimling;4;30\r\nWildschwein;9;85\r\n"; }
    const fs::path missing = fs::temp_directory_path() / L"fehlt.csv";
    const struct {
        fs::path file;
        int rows;
        bool box;
    } cases[] = {
        {table, 2, false},
        {missing, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.string());
        test::StartedProgram program(test::inQuotes(PROJECT1_EXE) + L" " + test::inQuotes(c.file.wstring()));
        const HWND window = program.waitForWindow();
        ASSERT_TRUE(window);
        EXPECT_EQ(test::classOf(window), L"TForm3");
        const HWND list = GetDlgItem(window, win32::controlId(form::battleWindow, "SGKampf"));
        EXPECT_TRUE(test::waitUntil([&] { return SendMessageW(list, LVM_GETITEMCOUNT, 0, 0) == c.rows; },
                                    std::chrono::seconds(10)));
        if (c.box) {
            const HWND box = program.waitForBox();
            ASSERT_TRUE(box);
            // The box breaks its text into lines: the file's name is in it.
            EXPECT_NE(test::otherProgramText(GetDlgItem(box, test::messageBoxTextId)).find(L"fehlt.csv"),
                      std::wstring::npos);
            PostMessageW(box, WM_COMMAND, IDOK, 0);
        }
    }
    fs::remove(table);
}

// Unscaled pixels, as in the main window's test at this resolution; the
// program is started anew for each window, since Wine takes the resolution
// at a start.
TEST(ProgramTest, atTwiceTheDesignResolutionTheSeriesAndTableWindowsAreTwiceAsLarge) {
    SetThreadDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    const test::ResolutionSetting setting(192);
    const auto designed = [](const form::Window& window, const char* name) {
        const form::Control& c = form::control(window, name);
        return form::Rect{c.left, c.top, c.width, c.height};
    };
    const form::series::Regions regions = form::series::regions(seriesDesign.clientWidth, seriesDesign.clientHeight);
    const form::WindowProperties& battleDesign = form::battleWindow.properties;
    struct Placed {
        const char* name;
        form::Rect designed;
    };
    const struct {
        const wchar_t* option;
        const form::Window& window;
        std::vector<Placed> controls;
    } cases[] = {
        {L"--verlauf",
         form::seriesWindow,
         {{"EATK", designed(form::seriesWindow, "EATK")},
          {"BSpeichern", designed(form::seriesWindow, "BSpeichern")},
          {"SGVerlauf", regions.table},
          {"PBVerlauf", regions.chart}}},
        {L"--tabelle",
         form::battleWindow,
         {{"EEVA", designed(form::battleWindow, "EEVA")},
          {"BSpeichern", designed(form::battleWindow, "BSpeichern")},
          {"SGKampf", form::battle::tableRegion(battleDesign.clientWidth, battleDesign.clientHeight)}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        test::StartedProgram program(test::inQuotes(PROJECT1_EXE) + L" " + c.option);
        const HWND window = program.waitForWindow();
        ASSERT_TRUE(window);
        RECT client{};
        GetClientRect(window, &client);
        EXPECT_EQ(client.right, 2 * c.window.properties.clientWidth);
        EXPECT_EQ(client.bottom, 2 * c.window.properties.clientHeight);
        for (const Placed& placed : c.controls) {
            SCOPED_TRACE(placed.name);
            const RECT rect = test::clientRectOf(GetDlgItem(window, win32::controlId(c.window, placed.name)));
            EXPECT_EQ(rect.left, 2 * placed.designed.left);
            EXPECT_EQ(rect.top, 2 * placed.designed.top);
            EXPECT_EQ(rect.right - rect.left, 2 * placed.designed.width);
            EXPECT_EQ(rect.bottom - rect.top, 2 * placed.designed.height);
        }
    }
}

}  // namespace

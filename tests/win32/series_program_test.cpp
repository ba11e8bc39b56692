// The program's command line: --verlauf opens the series window as the
// program's one window, anything else leaves the main window as it is; the
// window's close box ends the program either way. And the series window at
// twice the design resolution, laid out in scaled pixels.
#include <windows.h>

#include <gtest/gtest.h>

#include "form/series_window.h"
#include "resolution_setting.h"
#include "started_program.h"

namespace {

TEST(ProgramTest, verlaufOpensTheSeriesWindowInsteadOfTheMainWindow) {
    const struct {
        const wchar_t* arguments;
        const wchar_t* windowClass;
        const wchar_t* title;
    } cases[] = {
        {L"--verlauf", L"TForm2", L"Werteverlauf"},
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

// Unscaled pixels, as in the main window's test at this resolution; the
// program is started anew, since Wine takes the resolution at a start.
TEST(ProgramTest, atTwiceTheDesignResolutionTheSeriesWindowIsTwiceAsLarge) {
    namespace series = form::series;
    SetThreadDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    const test::ResolutionSetting setting(192);
    test::StartedProgram program(test::inQuotes(PROJECT1_EXE) + L" --verlauf");
    const HWND window = program.waitForWindow();
    ASSERT_TRUE(window);
    RECT client{};
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 2 * series::window.clientWidth);
    EXPECT_EQ(client.bottom, 2 * series::window.clientHeight);

    const series::Regions regions = series::regions(series::window.clientWidth, series::window.clientHeight);
    const auto designed = [](const char* name) {
        const series::Control& c = series::control(name);
        return form::Rect{c.left, c.top, c.width, c.height};
    };
    const struct {
        const char* name;
        form::Rect designed;
    } cases[] = {
        {"EATK", designed("EATK")},
        {"BSpeichern", designed("BSpeichern")},
        {"SGVerlauf", regions.table},
        {"PBVerlauf", regions.chart},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RECT rect = test::clientRectOf(GetDlgItem(window, win32::seriesControlId(c.name)));
        EXPECT_EQ(rect.left, 2 * c.designed.left);
        EXPECT_EQ(rect.top, 2 * c.designed.top);
        EXPECT_EQ(rect.right - rect.left, 2 * c.designed.width);
        EXPECT_EQ(rect.bottom - rect.top, 2 * c.designed.height);
    }
}

}  // namespace

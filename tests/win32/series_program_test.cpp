// The program's command line: --verlauf opens the series window as the
// program's one window, anything else leaves the main window as it is; the
// window's close box ends the program either way.
#include <windows.h>

#include <gtest/gtest.h>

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

}  // namespace

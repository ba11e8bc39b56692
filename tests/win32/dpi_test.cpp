// The program at twice the design resolution: the window and its controls are
// laid out in scaled pixels. Wine takes the resolution from the user's setting
// when a program starts, so the test starts the program anew. (The font is
// not checked: Wine's font mapper keeps the designed bitmap font even where
// the program asks for an outline font.)
#include <windows.h>

#include <gtest/gtest.h>


#include "form/layout.h"
#include "resolution_setting.h"
#include "started_program.h"

namespace {

constexpr DWORD doubleDpi = 192;

TEST(DpiTest, atTwiceTheDesignResolutionEverythingIsTwiceAsLarge) {
    // Unscaled pixels: the system would scale another program's sizes for a
    // test that knows no resolution.
    SetThreadDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    const test::ResolutionSetting setting(doubleDpi);
    test::StartedProgram program(test::inQuotes(PROJECT1_EXE));
    const HWND window = program.waitForWindow();
    ASSERT_TRUE(window);

    RECT frame{};
    GetWindowRect(window, &frame);
    ASSERT_LE(frame.bottom, GetSystemMetrics(SM_CYSCREEN)) << "the screen is too small for the scaled window";

    RECT client{};
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 2 * form::mainWindow.properties.clientWidth);
    EXPECT_EQ(client.bottom, 2 * form::mainWindow.properties.clientHeight);

    for (const char* name : {"EATK", "ENSchaden", "Button2", "CBElementresistenz"}) {
        SCOPED_TRACE(name);
        const form::Control& designed = form::control(form::mainWindow, name);
        const RECT rect = test::clientRectOf(program.control(name));
        EXPECT_EQ(rect.left, 2 * designed.left);
        EXPECT_EQ(rect.top, 2 * designed.top);
        EXPECT_EQ(rect.right - rect.left, 2 * designed.width);
        EXPECT_EQ(rect.bottom - rect.top, 2 * designed.height);
    }

}

}  // namespace

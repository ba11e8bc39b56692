// Where the program's window opens on a small screen whose work area keeps
// room for a taskbar at the bottom: moved just far enough from its designed
// place to lie in the work area, with its frame at the screen's resolution.
// placement_test.sh runs it once on each screen of the table.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>

#include "resolution_setting.h"
#include "started_program.h"

namespace {

// The edges of the window's frame that the screen fixes; the others follow
// from the frame's size, which is the system's.
struct Edges {
    std::optional<LONG> left{}, top{}, right{}, bottom{};
};

struct Screen {
    int width, height;
    DWORD dpi;
    Edges frame;
    const char* what;
};
const Screen screens[] = {
    {1366, 768, 96, {.left = 477, .bottom = 728}, "1366 x 768: moved up to just above the taskbar"},
    {1280, 1024, 192, {.top = 0, .right = 1280}, "1280 x 1024 at 192 dpi: at the top, moved left just enough"},
};

const Screen* thisScreen() {
    for (const Screen& screen : screens) {
        if (screen.width == GetSystemMetrics(SM_CXSCREEN) && screen.height == GetSystemMetrics(SM_CYSCREEN)) {
            return &screen;
        }
    }
    return nullptr;
}

TEST(PlacementTest, theWindowOpensInTheWorkAreaAsNearItsDesignedPlaceAsItFits) {
    SetThreadDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);  // unscaled pixels
    const Screen* screen = thisScreen();
    ASSERT_TRUE(screen) << "a screen the table does not know";
    SCOPED_TRACE(screen->what);
    const test::ResolutionSetting setting(screen->dpi);
    test::StartedProgram program(test::inQuotes(PROJECT1_EXE));
    const HWND window = program.waitForWindow();
    ASSERT_TRUE(window);

    RECT frame{};
    GetWindowRect(window, &frame);
    const Edges& expected = screen->frame;
    if (expected.left) { EXPECT_EQ(frame.left, *expected.left); }
    if (expected.top) { EXPECT_EQ(frame.top, *expected.top); }
    if (expected.right) { EXPECT_EQ(frame.right, *expected.right); }
    if (expected.bottom) { EXPECT_EQ(frame.bottom, *expected.bottom); }
}

}  // namespace

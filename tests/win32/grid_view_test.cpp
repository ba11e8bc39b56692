// The Kreuztabelle's grid through the system: every header and cell shown as
// computed, the headers kept in view after scrolling, the colours drawn
// where the rules put them (and none under high contrast, also when the
// system switches), the legend painted, a cell's hint as its tooltip, copied
// through the real clipboard, saved to a real file and a path that fails.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <set>

#include "accessible_of.h"
#include "form/series_file.h"
#include "grid_fixture.h"
#include "win32/form_window.h"
#include "window_queries.h"

namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;
using Typed = std::initializer_list<std::pair<const char*, const char*>>;
using Cell = win32::GridBox::Cell;

// ATK against DEF of Schläge with a weapon, the example of the docs.
constexpr Typed example = {{"EWaffe", "35"}, {"EHP", "500"}, {"EDex", "40"}, {"EZeilenVon", "0"},
                           {"EZeilenBis", "200"}, {"EZeilenSchritt", "20"}};
// A hundred rows and a hundred columns.
constexpr Typed largest = {{"EWaffe", "35"}, {"EHP", "500"}, {"EZeilenVon", "0"}, {"EZeilenBis", "990"},
                           {"EZeilenSchritt", "10"}, {"ESpaltenVon", "0"}, {"ESpaltenBis", "990"},
                           {"ESpaltenSchritt", "10"}};

std::wstring tipText(const test::GridForm& form) {
    wchar_t buffer[1024] = L"";
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = form.box();
    tool.uId = reinterpret_cast<UINT_PTR>(form.box());
    tool.lpszText = buffer;
    SendMessageW(form.grid().tooltip(), TTM_GETTEXTW, std::size(buffer), reinterpret_cast<LPARAM>(&tool));
    return buffer;
}

POINT middleOf(const RECT& rect) { return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}; }

// Every colour the legend's strip shows on the screen.
std::set<COLORREF> legendColours(const test::GridForm& form) {
    RedrawWindow(form.handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    const RECT legend = form.window.legendRect();
    HDC screen = GetDC(form.handle());
    HDC copy = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, legend.right - legend.left, legend.bottom - legend.top);
    const HGDIOBJ previous = SelectObject(copy, bitmap);
    BitBlt(copy, 0, 0, legend.right - legend.left, legend.bottom - legend.top, screen, legend.left, legend.top, SRCCOPY);
    std::set<COLORREF> colours;
    for (int y = 0; y < legend.bottom - legend.top; y += 2) {
        for (int x = 0; x < legend.right - legend.left; x += 2) colours.insert(GetPixel(copy, x, y));
    }
    SelectObject(copy, previous);
    DeleteObject(bitmap);
    DeleteDC(copy);
    ReleaseDC(form.handle(), screen);
    return colours;
}

class GridViewTest : public test::SharedGridTest {
protected:
    calc::Grid expected() const { return calc::computeGrid(form.inputs()); }
    form::heat::HeatMap expectedColours(form::heat::Mode mode) const { return calc::gridColours(expected(), mode); }
    void press(WORD key, std::vector<WORD> modifiers = {}) const {
        test::pressKey(key, std::move(modifiers));
        for (int i = 0; i < 5; ++i) {
            form.pump();
            Sleep(5);
        }
    }
    void scroll(UINT bar, WORD request) const {
        SendMessageW(form.box(), bar, request, 0);
        form.pump();
    }
};

// Headers and cells as computed, under either separator, with results that
// fail and with other fields on the axes.
TEST_F(GridViewTest, theGridShowsEveryHeaderAndCellAsComputed) {
    const struct {
        const char* what;
        const wchar_t* setting;
        Typed typed;
        std::size_t rows, columns;
    } cases[] = {
        {"ATK against DEF of Schläge, comma", L",", example, 11, 11},
        {"ATK against DEF of Schläge, full stop", L".", example, 11, 11},
        {"hit points through zero, dexterity unreadable", L",",
         {{"EATK", "100"}, {"EDex", "abc"}, {"EZeilenVon", "-2"}, {"EZeilenBis", "2"}, {"EZeilenSchritt", "1"}}, 5, 11},
        {"decimal steps", L",", {{"EZeilenVon", "0"}, {"EZeilenBis", "1"}, {"EZeilenSchritt", "0,25"}}, 5, 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::DecimalSeparatorSetting setting(form.handle(), c.setting);
        if (std::string_view(c.what).starts_with("hit points")) {
            SendMessageW(form.control("DDZeilen"), CB_SETCURSEL, form::grid::fieldChoice("EHP"), 0);
        }
        form.compute(c.typed);
        const calc::Grid grid = expected();
        ASSERT_EQ(form.grid().rows(), c.rows);
        ASSERT_EQ(form.grid().columns(), c.columns);
        EXPECT_EQ(win32::narrow(std::wstring(form.grid().corner())), calc::gridCorner(grid));
        for (std::size_t r = 0; r < grid.rowCount(); ++r) {
            EXPECT_EQ(win32::narrow(std::wstring(form.grid().rowHeader(r))), grid.rowHeaders[r]);
            for (std::size_t col = 0; col < grid.columnCount(); ++col) {
                EXPECT_EQ(win32::narrow(std::wstring(form.grid().cell(r, col))), grid.cell(r, col).text)
                    << r << ", " << col;
            }
        }
        for (std::size_t col = 0; col < grid.columnCount(); ++col) {
            EXPECT_EQ(win32::narrow(std::wstring(form.grid().columnHeader(col))), grid.columnHeaders[col]);
        }
        EXPECT_TRUE(form.record.errors.empty());
        form.restart();
    }
}

// Scrolled to the far corner of a hundred by a hundred cells, the corner, the
// column headers and the row headers are drawn where they were; the cells
// under them are the last ones.
TEST_F(GridViewTest, theHeadersStayInViewAfterScrolling) {
    form.compute(largest);
    ASSERT_EQ(form.grid().rows(), 100u);
    ASSERT_EQ(form.grid().columns(), 100u);
    const RECT firstCell = form.grid().cellRect({0, 0});
    scroll(WM_VSCROLL, SB_BOTTOM);
    scroll(WM_HSCROLL, SB_BOTTOM);
    const std::optional<Cell> topLeft = form.grid().cellAt({firstCell.left + 1, firstCell.top + 1});
    ASSERT_TRUE(topLeft);
    EXPECT_GT(topLeft->row, 80u);
    EXPECT_GT(topLeft->column, 80u);
    const std::optional<Cell> last = form.grid().cellAt({form.grid().cellRect({99, 99}).left + 1, form.grid().cellRect({99, 99}).top + 1});
    EXPECT_EQ(last, (Cell{99, 99}));
    const test::DrawnBox drawn(form.box());
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    EXPECT_EQ(drawn.inside(form.grid().rowHeaderRect(topLeft->row)), face) << "the row header over its cells";
    EXPECT_EQ(form.grid().rowHeaderRect(topLeft->row).left, 0);
    EXPECT_EQ(drawn.inside(form.grid().columnHeaderRect(topLeft->column)), face) << "the column header over its cells";
    EXPECT_EQ(form.grid().columnHeaderRect(topLeft->column).top, 0);
    EXPECT_EQ(drawn.at(2, 2), face) << "the corner";
    const form::heat::HeatMap colours = expectedColours(form::heat::Mode::colours);
    EXPECT_EQ(drawn.inside(form.grid().cellRect({99, 99})), win32::colourOf(colours.cells[99 * 100 + 99].background));
    scroll(WM_VSCROLL, SB_TOP);
    scroll(WM_HSCROLL, SB_TOP);
}

// Each cell in view on its colour, or on the window's colour under high
// contrast (from the start and when the system switches); the legend's bar
// shows the scale's ends and names the special colours, or shows none of
// them.
TEST_F(GridViewTest, theColoursAreDrawnWhereTheRulesSay) {
    const struct {
        const char* what;
        bool highContrast;
        UINT message;
        WPARAM setting;
    } cases[] = {
        {"colours", false, WM_SYSCOLORCHANGE, 0},
        {"high contrast, the system's colours changed", true, WM_SYSCOLORCHANGE, 0},
        {"colours, the high-contrast setting changed", false, WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST},
        {"high contrast, the high-contrast setting changed", true, WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST},
    };
    form.compute(example);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const bool highContrast = c.highContrast;
        form.highContrast = highContrast;
        SendMessageW(form.handle(), c.message, c.setting, 0);
        form.pump();
        const form::heat::HeatMap colours =
            expectedColours(highContrast ? form::heat::Mode::forced : form::heat::Mode::colours);
        const test::DrawnBox drawn(form.box());
        std::size_t painted = 0;
        for (std::size_t r = 0; r < form.grid().rows(); ++r) {
            for (std::size_t c = 0; c < form.grid().columns(); ++c) {
                const form::heat::CellColours& cell = colours.cells[r * form.grid().columns() + c];
                painted += cell.painted;
                EXPECT_EQ(drawn.inside(form.grid().cellRect({r, c})),
                          cell.painted ? win32::colourOf(cell.background) : GetSysColor(COLOR_WINDOW))
                    << r << ", " << c;
            }
        }
        EXPECT_EQ(painted == 0, highContrast);
        const std::set<COLORREF> legend = legendColours(form);
        const form::heat::Legend& expected = colours.legend;
        EXPECT_EQ(expected.bands.empty(), highContrast);
        if (!expected.bands.empty()) {
            EXPECT_TRUE(legend.contains(win32::colourOf(expected.bands.front().fromColour))) << "the scale's low end";
            EXPECT_TRUE(legend.contains(win32::colourOf(expected.bands.back().toColour))) << "the scale's high end";
        }
        for (const form::heat::Swatch& special : expected.specials) {
            EXPECT_TRUE(legend.contains(win32::colourOf(special.colour))) << special.name;
        }
    }
}

// Where the mouse points at a cell its hint is the tooltip's text; a cell
// without one has none.
TEST_F(GridViewTest, aCellsHintIsItsTooltip) {
    SendMessageW(form.control("DDZeilen"), CB_SETCURSEL, form::grid::fieldChoice("EHP"), 0);
    form.compute({{"EATK", "100"}, {"EDex", "abc"}, {"EZeilenVon", "-2"}, {"EZeilenBis", "2"}, {"EZeilenSchritt", "1"}});
    const calc::Grid grid = expected();
    ASSERT_FALSE(grid.cell(0, 0).hint.empty());
    const POINT middle = middleOf(form.grid().cellRect({0, 0}));
    SendMessageW(form.box(), WM_MOUSEMOVE, 0, MAKELPARAM(middle.x, middle.y));
    EXPECT_EQ(win32::narrow(tipText(form)), grid.cell(0, 0).hint);
    form.restart();
    form.compute(example);
    const POINT other = middleOf(form.grid().cellRect({5, 5}));
    ASSERT_TRUE(expected().cell(5, 5).hint.empty());
    SendMessageW(form.box(), WM_MOUSEMOVE, 0, MAKELPARAM(other.x, other.y));
    EXPECT_EQ(tipText(form), L"");
}

// A screen reader hears the focused cell with its row's and its column's
// header, and its hint as the description (Windows' annotations, which Wine
// does not keep).
TEST_F(GridViewTest, theFocusedCellIsToldWithItsHeaders) {
    form.compute(example);
    SetFocus(form.box());
    press(VK_RIGHT);
    press(VK_DOWN);
    EXPECT_EQ(form.grid().focusedCell(), (Cell{1, 1}));
    if (test::underWine()) GTEST_SKIP() << "Wine keeps no accessibility annotations";
    const calc::Grid grid = expected();
    EXPECT_EQ(test::accessibleOf(form.box()).name,
              "ATK " + grid.rowHeaders[1] + ", DEF " + grid.columnHeaders[1] + ": " + grid.cell(1, 1).text);
}

// Kopieren and Ctrl+C in the grid put the grid's tab text on the clipboard.
TEST_F(GridViewTest, copyPutsTheGridOnTheClipboard) {
    for (const bool byKeys : {false, true}) {
        SCOPED_TRACE(byKeys ? "Ctrl+C in the grid" : "Kopieren");
        form.compute(example);
        test::clearClipboard(form.handle());
        if (byKeys) {
            SetFocus(form.box());
            press('C', {VK_CONTROL});
        } else {
            win32::press(form.control("BKopieren"));
        }
        EXPECT_EQ(win32::narrow(test::clipboardText(form.handle())), calc::gridTabText(expected()));
        EXPECT_TRUE(form.record.errors.empty());
        form.restart();
    }
}

// Speichern … writes the CSV whole in place of the chosen file; a path that
// cannot be written gets the one German message and leaves nothing.
TEST_F(GridViewTest, saveWritesTheCsvOrReportsThePath) {
    test::TemporaryFolder folder("grid_view_test");
    const fs::path file = folder.path() / form::grid::suggestedFileName;
    test::writeFile(file, "an older grid, longer than nothing\r\n");
    const fs::path missing = folder.path() / L"fehlt" / L"Kreuztabelle.csv";
    const struct {
        const char* what;
        fs::path path;
        bool saved;
    } cases[] = {
        {"an existing file", file, true},
        {"a folder that does not exist", missing, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        form.compute(example);
        form.savePath = c.path.wstring();
        win32::press(form.control("BSpeichern"));
        if (c.saved) {
            EXPECT_TRUE(form.record.errors.empty());
            EXPECT_EQ(test::contentsOf(c.path), calc::gridCsv(expected(), calc::ByteOrderMark::with));
        } else {
            EXPECT_EQ(form.record.errors, Strings{form::grid::saveFailure(win32::narrow(c.path.wstring()))});
        }
        EXPECT_EQ(test::filesIn(folder.path()), std::set<fs::path>{file.filename()});
        form.restart();
    }
}

}  // namespace

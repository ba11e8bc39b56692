// The Kreuztabelle as built and as the keyboard drives it: a frame the user
// can resize but not below its minimum, each fixed control's kind, place and
// text from the description, the drop-downs with their choices, the grid and
// its legend where the description puts them at any size, the Tab order
// with and without the greyed buttons, each button's Alt letter, and Enter,
// which runs Berechnen from any field.
#include <gtest/gtest.h>

#include <algorithm>

#include "grid_fixture.h"
#include "window_queries.h"

namespace {

constexpr const form::WindowProperties& designed = form::gridWindow.properties;
using test::clientRectOf;
using Strings = std::vector<std::string>;

LONG_PTR style(HWND control) { return GetWindowLongPtrW(control, GWL_STYLE); }

SIZE frameFor(HWND window, int width, int height) {
    RECT frame{0, 0, width, height};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(style(window)), FALSE, 0);
    return {frame.right - frame.left, frame.bottom - frame.top};
}

void resizeClient(HWND window, SIZE client) {
    const SIZE frame = frameFor(window, client.cx, client.cy);
    SetWindowPos(window, nullptr, 0, 0, frame.cx, frame.cy, SWP_NOMOVE | SWP_NOZORDER);
}

Strings choicesOf(HWND dropDown) {
    Strings choices;
    for (LRESULT i = 0; i < SendMessageW(dropDown, CB_GETCOUNT, 0, 0); ++i) {
        std::wstring text(static_cast<std::size_t>(SendMessageW(dropDown, CB_GETLBTEXTLEN, i, 0)), L'\0');
        SendMessageW(dropDown, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text.data()));
        choices.push_back(win32::narrow(text));
    }
    return choices;
}

class GridLayoutTest : public test::SharedGridTest {
protected:
    void press(WORD key, std::vector<WORD> modifiers = {}) {
        test::pressKey(key, std::move(modifiers));
        for (int i = 0; i < 5; ++i) {
            form.pump();
            Sleep(5);
        }
    }
    void focusOn(const char* name) {
        SetFocus(form.control(name));
        form.pump();
        ASSERT_EQ(form.focusName(), name);
    }
    std::size_t shownRows() const { return form.grid().rows(); }
};

// The suite's first test: its window has shown no grid yet, so the buttons
// that need one are greyed and no tab stops.
TEST_F(GridLayoutTest, tabVisitsTheStopsInOrderAndWraps) {
    for (const bool computed : {false, true}) {
        SCOPED_TRACE(computed ? "with a grid" : "before the first grid");
        for (const std::string_view button : calc::gridButtons) {
            EXPECT_EQ(IsWindowEnabled(form.control(button)) != FALSE, computed);
        }
        focusOn("EATK");
        Strings order;
        for (const form::Control* stop : form::tabStops(form::gridWindow)) {
            const bool needsGrid = std::ranges::find(calc::gridButtons, stop->name) != std::end(calc::gridButtons);
            if (computed || !needsGrid) order.push_back(stop->name);
        }
        Strings forward;
        for (std::size_t i = 0; i < order.size(); ++i) {
            press(VK_TAB);
            forward.push_back(form.focusName());
        }
        Strings expected(order.begin() + 1, order.end());
        expected.push_back(order.front());
        EXPECT_EQ(forward, expected);
        Strings backward;
        for (std::size_t i = 0; i < order.size(); ++i) {
            press(VK_TAB, {VK_SHIFT});
            backward.push_back(form.focusName());
        }
        expected.assign(order.rbegin(), order.rend() - 1);
        expected.push_back(order.front());
        EXPECT_EQ(backward, expected);
        form.compute({});
    }
}

TEST_F(GridLayoutTest, windowOpensAtItsSizeAndCanBeResizedDownToItsMinimum) {
    EXPECT_EQ(test::textOf(form.handle()), designed.title);
    EXPECT_EQ(test::classOf(form.handle()), win32::widen(designed.className));
    RECT client{};
    GetClientRect(form.handle(), &client);
    EXPECT_EQ(client.right, designed.clientWidth);
    EXPECT_EQ(client.bottom, designed.clientHeight);
    MINMAXINFO limits{};
    SendMessageW(form.handle(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    const SIZE minimum = frameFor(form.handle(), designed.minimumWidth, designed.minimumHeight);
    EXPECT_EQ(limits.ptMinTrackSize.x, minimum.cx);
    EXPECT_EQ(limits.ptMinTrackSize.y, minimum.cy);
}

// The drop-downs offer their choices and start at theirs.
TEST_F(GridLayoutTest, eachFixedControlHasItsKindPlaceAndText) {
    using enum form::Kind;
    const struct {
        form::Kind kind;
        const wchar_t* className;
    } classes[] = {{Label, L"Static"}, {Edit, L"Edit"}, {Button, L"Button"}, {CheckBox, L"Button"}, {DropDown, L"ComboBox"}};
    for (const form::Control& c : form::gridWindow.controls) {
        if (c.kind == Table) continue;
        SCOPED_TRACE(c.name);
        const HWND control = form.control(c.name);
        ASSERT_TRUE(IsWindow(control));
        EXPECT_TRUE(IsWindowVisible(control));
        const RECT rect = clientRectOf(control);
        EXPECT_EQ(rect.left, c.left);
        EXPECT_EQ(rect.top, c.top);
        EXPECT_EQ(static_cast<bool>(style(control) & WS_TABSTOP), c.tabOrder != form::noTabStop);
        for (const auto& k : classes) {
            if (k.kind == c.kind) {
                EXPECT_EQ(test::classOf(control), k.className);
            }
        }
        if (c.kind == Label || c.kind == DropDown) continue;
        EXPECT_EQ(rect.right - rect.left, c.width);
        EXPECT_EQ(rect.bottom - rect.top, c.height);
        if (c.kind != Edit) {
            EXPECT_EQ(test::textOf(control), c.caption);
        }
    }
    for (const auto& dropDown : form::grid::dropDowns) {
        SCOPED_TRACE(dropDown.control);
        Strings expected;
        for (const auto& choice : dropDown.choices) expected.push_back(choice.caption);
        EXPECT_EQ(choicesOf(form.control(dropDown.control)), expected);
        EXPECT_EQ(form.window.chosenIndex(dropDown.control), dropDown.starting);
    }
}

// The grid and its legend in the room the description gives them, at the size
// the window opens with, a larger one and the minimum.
TEST_F(GridLayoutTest, theGridAndItsLegendTakeTheirRegions) {
    EXPECT_EQ(test::classOf(form.box()), win32::gridClass);
    for (const SIZE client : {SIZE{designed.clientWidth, designed.clientHeight}, SIZE{1200, 900},
                              SIZE{designed.minimumWidth, designed.minimumHeight}}) {
        SCOPED_TRACE(std::to_string(client.cx) + " x " + std::to_string(client.cy));
        resizeClient(form.handle(), client);
        form.pump();
        const form::grid::Regions regions = form::grid::regions(client.cx, client.cy);
        const RECT rect = clientRectOf(form.box());
        EXPECT_EQ(rect.left, regions.table.left);
        EXPECT_EQ(rect.top, regions.table.top);
        EXPECT_EQ(rect.right, regions.table.left + regions.table.width);
        EXPECT_EQ(rect.bottom, regions.table.top + regions.table.height);
        const RECT legend = form.window.legendRect();
        EXPECT_EQ(legend.top, regions.legend.top);
        EXPECT_EQ(legend.bottom, regions.legend.top + regions.legend.height);
        EXPECT_EQ(legend.right - legend.left, regions.legend.width);
    }
    resizeClient(form.handle(), {designed.clientWidth, designed.clientHeight});
}

// Each button's Alt letter presses it and leaves the focus where it was.
TEST_F(GridLayoutTest, altLettersPressTheirButtonsAndLeaveTheFocus) {
    const struct {
        WORD letter;
        int saveAsked;
        bool computed;
        bool copied;
    } cases[] = {
        {'B', 0, true, false},
        {'K', 0, false, true},
        {'S', 1, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<char>(c.letter));
        form.compute({{"ESpaltenBis", "20"}});
        form.setText("ESpaltenBis", "50");
        test::clearClipboard(form.handle());
        focusOn("EHP");
        press(c.letter, {VK_MENU});
        EXPECT_EQ(form.saveAsked, c.saveAsked);
        EXPECT_EQ(form.grid().columns(), c.computed ? 6u : 3u);
        EXPECT_EQ(IsClipboardFormatAvailable(CF_UNICODETEXT) != FALSE, c.copied);
        EXPECT_EQ(form.focusName(), "EHP");
        EXPECT_TRUE(form.record.errors.empty());
        form.restart();
    }
}

// Enter in a field, a drop-down among them, computes the grid again with the
// fields as they are now; on a button it presses that button, on the check
// box nothing.
TEST_F(GridLayoutTest, enterComputesAgainFromAnyField) {
    const struct {
        const char* focused;
        bool computes;
        int saveAsked;
    } cases[] = {
        {"EATK", true, 0},
        {"ESpaltenSchritt", true, 0},
        {"DDErgebnis", true, 0},
        {"BBerechnen", true, 0},
        {"BSpeichern", false, 1},
        {"CBElementresistenz", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.focused);
        form.compute({{"EZeilenBis", "20"}});
        form.saveAsked = 0;
        form.setText("EZeilenBis", "50");
        focusOn(c.focused);
        press(VK_RETURN);
        EXPECT_EQ(form.grid().rows(), c.computes ? 6u : 3u);
        EXPECT_EQ(form.saveAsked, c.saveAsked);
        EXPECT_EQ(form.focusName(), c.focused);
        form.restart();
    }
}

}  // namespace

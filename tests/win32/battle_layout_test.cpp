// The Kampftabelle as built and as the keyboard drives it: a frame the user
// can resize but not below its minimum, each fixed control's kind, place and
// text from the description, the table where the description puts it at any
// size, a virtual report list that takes dropped files, the Tab order with
// and without the greyed buttons, each button's Alt letter, and Enter, which
// runs Berechnen from any field.
#include <gtest/gtest.h>

#include <algorithm>

#include "accessible_of.h"
#include "battle_fixture.h"
#include "calc/battle_handlers.h"
#include "form/battle_file.h"
#include "form/text_rules.h"
#include "win32/clipboard.h"
#include "window_queries.h"

namespace {

constexpr const form::WindowProperties& designed = form::battleWindow.properties;
using test::clientRectOf;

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

class BattleLayoutTest : public test::SharedBattleTest {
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
    // Einfügen with the enemies on the clipboard: the rows are shown.
    void pasteEnemies() {
        ASSERT_TRUE(win32::putOnClipboard(form.handle(), win32::widen(test::enemies)));
        win32::press(form.control("BEinfuegen"));
        ASSERT_TRUE(form.record.notices.empty());
    }
    int shownRows() const { return ListView_GetItemCount(form.list()); }
};

// The suite's first test: its window has shown no rows yet, so the buttons
// that need them are greyed and no tab stops.
TEST_F(BattleLayoutTest, tabVisitsTheStopsInOrderAndWraps) {
    const struct {
        const char* what;
        bool withRows;
    } cases[] = {
        {"before the first rows", false},
        {"with rows", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const std::string_view button : calc::tableButtons) EXPECT_EQ(IsWindowEnabled(form.control(button)) != FALSE, c.withRows);
        focusOn("EATK");
        std::vector<std::string> order;
        for (const form::Control* stop : form::tabStops(form::battleWindow)) {
            const bool needsRows = std::ranges::find(calc::tableButtons, stop->name) != std::end(calc::tableButtons);
            if (c.withRows || !needsRows) order.push_back(stop->name);
        }
        std::vector<std::string> forward;
        for (std::size_t i = 0; i < order.size(); ++i) {
            press(VK_TAB);
            forward.push_back(form.focusName());
        }
        std::vector<std::string> expected(order.begin() + 1, order.end());
        expected.push_back(order.front());
        EXPECT_EQ(forward, expected);
        std::vector<std::string> backward;
        for (std::size_t i = 0; i < order.size(); ++i) {
            press(VK_TAB, {VK_SHIFT});
            backward.push_back(form.focusName());
        }
        expected.assign(order.rbegin(), order.rend() - 1);
        expected.push_back(order.front());
        EXPECT_EQ(backward, expected);
        pasteEnemies();
    }
}

TEST_F(BattleLayoutTest, windowOpensAtItsSizeAndCanBeResizedDownToItsMinimum) {
    EXPECT_EQ(test::textOf(form.handle()), designed.title);
    EXPECT_EQ(test::classOf(form.handle()), win32::widen(designed.className));
    RECT client{};
    GetClientRect(form.handle(), &client);
    EXPECT_EQ(client.right, designed.clientWidth);
    EXPECT_EQ(client.bottom, designed.clientHeight);
    EXPECT_EQ(style(form.handle()) & WS_THICKFRAME, WS_THICKFRAME);
    MINMAXINFO limits{};
    SendMessageW(form.handle(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    const SIZE minimum = frameFor(form.handle(), designed.minimumWidth, designed.minimumHeight);
    EXPECT_EQ(limits.ptMinTrackSize.x, minimum.cx);
    EXPECT_EQ(limits.ptMinTrackSize.y, minimum.cy);
    EXPECT_TRUE(GetWindowLongPtrW(form.handle(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES) << "takes dropped files";
}

TEST_F(BattleLayoutTest, eachFixedControlHasItsKindPlaceAndText) {
    using enum form::Kind;
    for (const form::Control& c : form::battleWindow.controls) {
        if (c.kind == Table) continue;
        SCOPED_TRACE(c.name);
        const HWND control = form.control(c.name);
        ASSERT_TRUE(IsWindow(control));
        EXPECT_TRUE(IsWindowVisible(control));
        const RECT rect = clientRectOf(control);
        EXPECT_EQ(rect.left, c.left);
        EXPECT_EQ(rect.top, c.top);
        EXPECT_EQ(static_cast<bool>(style(control) & WS_TABSTOP), c.tabOrder != form::noTabStop);
        const struct {
            form::Kind kind;
            const wchar_t* className;
        } classes[] = {{Label, L"Static"}, {Edit, L"Edit"}, {Button, L"Button"}, {CheckBox, L"Button"}};
        for (const auto& k : classes) {
            if (k.kind == c.kind) {
                EXPECT_EQ(test::classOf(control), k.className);
            }
        }
        if (c.kind == Label) continue;
        EXPECT_EQ(rect.right - rect.left, c.width);
        EXPECT_EQ(rect.bottom - rect.top, c.height);
        if (c.kind == Button || c.kind == CheckBox) {
            EXPECT_EQ(style(control) & BS_TYPEMASK, c.kind == Button ? BS_PUSHBUTTON : BS_AUTOCHECKBOX);
        }
        if (c.kind != Edit) {
            EXPECT_EQ(test::textOf(control), c.caption);
        }
    }
}

// A report-view list that holds no rows of its own, in the room the
// description gives it, at the size the window opens with, a larger one and
// the minimum.
TEST_F(BattleLayoutTest, theTableIsAVirtualReportListThatTakesTheRoom) {
    const HWND list = form.list();
    EXPECT_EQ(test::classOf(list), L"SysListView32");
    EXPECT_EQ(style(list) & LVS_TYPEMASK, LVS_REPORT);
    EXPECT_TRUE(style(list) & LVS_OWNERDATA);
    for (const SIZE client : {SIZE{designed.clientWidth, designed.clientHeight}, SIZE{1100, 900},
                              SIZE{designed.minimumWidth, designed.minimumHeight}}) {
        SCOPED_TRACE(std::to_string(client.cx) + " x " + std::to_string(client.cy));
        resizeClient(form.handle(), client);
        form.pump();
        const form::Rect region = form::battle::tableRegion(client.cx, client.cy);
        const RECT rect = clientRectOf(list);
        EXPECT_EQ(rect.left, region.left);
        EXPECT_EQ(rect.top, region.top);
        EXPECT_EQ(rect.right, region.left + region.width);
        EXPECT_EQ(rect.bottom, region.top + region.height);
    }
    resizeClient(form.handle(), {designed.clientWidth, designed.clientHeight});
}

// Each button's Alt letter presses it and leaves the focus where it was.
TEST_F(BattleLayoutTest, altLettersPressTheirButtonsAndLeaveTheFocus) {
    const struct {
        WORD letter;
        std::vector<std::string> asked;
        bool computedAgain;
    } cases[] = {
        {'F', {form::battle::openTitle}, false},
        {'B', {}, true},
        {'S', {form::battle::saveTitle}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<char>(c.letter));
        form.setText("EATK", "120");
        pasteEnemies();
        form.asked.clear();
        if (c.computedAgain) form.setText("EATK", "150");
        focusOn("EHP");
        press(c.letter, {VK_MENU});
        EXPECT_EQ(form.asked, c.asked);
        EXPECT_EQ(form.focusName(), "EHP");
        EXPECT_EQ(test::listedTable(form.list()).rows,
                  test::expectedListing(test::computedTable(form, test::enemies, form.window.decimalSeparator())).rows);
    }
    test::clearClipboard(form.handle());
    press('K', {VK_MENU});
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_UNICODETEXT));
    press('E', {VK_MENU});
    EXPECT_TRUE(form.record.notices.empty()) << "the copied table is pasted again";
    EXPECT_EQ(form.focusName(), "EHP");
    EXPECT_TRUE(form.record.errors.empty());
}

// Enter in a field computes the table again with the fields as they are now;
// on a button it presses that button, on the check box nothing.
TEST_F(BattleLayoutTest, enterComputesAgainFromAnyField) {
    const struct {
        const char* focused;
        bool computes;
        std::vector<std::string> asked;
    } cases[] = {
        {"EATK", true, {}},
        {"EEVA", true, {}},
        {"BBerechnen", true, {}},
        {"BOeffnen", false, {form::battle::openTitle}},
        {"CBElementresistenz", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.focused);
        form.setText("EATK", "120");
        pasteEnemies();
        const test::ListedTable before = test::listedTable(form.list());
        form.asked.clear();
        form.setText("EATK", "200");
        focusOn(c.focused);
        press(VK_RETURN);
        EXPECT_EQ(test::listedTable(form.list()).rows != before.rows, c.computes);
        EXPECT_EQ(form.asked, c.asked);
        EXPECT_EQ(form.focusName(), c.focused);
    }
}

// The system names a field after the label right before it; a screen reader
// hears each field by its label's caption, and the table by its own name
// (Windows' annotations, which Wine does not keep).
TEST_F(BattleLayoutTest, fieldsFollowTheirLabelsAndAreNamedAfterThem) {
    for (const form::Control* stop : form::tabStops(form::battleWindow)) {
        const form::Control* label = form::labelAbove(form::battleWindow, *stop);
        if (!label) continue;
        SCOPED_TRACE(stop->name);
        const HWND control = form.control(stop->name);
        EXPECT_EQ(GetWindow(control, GW_HWNDPREV), form.control(label->name));
        EXPECT_EQ(form::spokenName(test::accessibleOf(control).name), form::spokenName(label->caption));
    }
    if (test::underWine()) GTEST_SKIP() << "Wine keeps no accessibility annotations";
    EXPECT_EQ(test::accessibleOf(form.list()).name, form::control(form::battleWindow, "SGKampf").caption);
}

}  // namespace

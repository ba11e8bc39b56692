// The keyboard on the window, through the system's input queue and the same
// message handling as the program's loop: Tab order, accelerators, Enter,
// Esc, Ctrl+A and closing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "window_fixture.h"

namespace {

using test::pressKey;

class KeysTest : public test::SharedFormTest {
protected:

    // Gives the focus to a control by clicking nothing: as the program would.
    void focusOn(const char* name) {
        SetFocus(form.control(name));
        form.pump();
        ASSERT_EQ(form.focusName(), name);
    }

    // A press of Button3 under the starting values reports one error: the
    // window's way of telling that Button3 ran.
    std::size_t errors() const { return form.record.errors.size(); }
};

std::vector<std::string> tabOrder() {
    std::vector<std::string> names;
    for (const form::Control* stop : form::tabStops(form::mainWindow)) names.push_back(stop->name);
    return names;
}

TEST_F(KeysTest, focusStartsInEATK) { EXPECT_EQ(form.focusName(), "EATK"); }

TEST_F(KeysTest, tabVisitsTheStopsInOrderAndWraps) {
    const std::vector<std::string> order = tabOrder();
    std::vector<std::string> visited;
    for (std::size_t i = 0; i < order.size(); ++i) {
        pressKey(form, VK_TAB);
        visited.push_back(form.focusName());
    }
    std::vector<std::string> expected(order.begin() + 1, order.end());
    expected.push_back(order.front());
    EXPECT_EQ(visited, expected);
}

TEST_F(KeysTest, shiftTabGoesBackAndWraps) {
    const std::vector<std::string> order = tabOrder();
    std::vector<std::string> visited;
    for (std::size_t i = 0; i < order.size(); ++i) {
        pressKey(form, VK_TAB, {VK_SHIFT});
        visited.push_back(form.focusName());
    }
    std::vector<std::string> expected(order.rbegin(), order.rend() - 1);
    expected.push_back(order.front());
    EXPECT_EQ(visited, expected);
}

TEST_F(KeysTest, tabIntoAFieldSelectsItsText) {
    form.setText("EWaffe", "1234");
    pressKey(form, VK_TAB);
    ASSERT_EQ(form.focusName(), "EWaffe");
    EXPECT_EQ(test::selectionOf(form.control("EWaffe")), (test::Selection{0, 4}));
}

// The underlined letter presses the button at once; the focus stays put even
// when the run fails.
TEST_F(KeysTest, altLetterPressesItsButtonAndLeavesTheFocus) {
    focusOn("EEVA");
    pressKey(form, 'A', {VK_MENU});
    EXPECT_EQ(form.record.errors, std::vector<std::string>{"Ungültige Gleitkommaoperation."});
    EXPECT_EQ(form.focusName(), "EEVA");

    form.setText("EATK", "120");
    form.setText("EWaffe", "30");
    form.setText("EDEF", "100");
    focusOn("EHP");
    pressKey(form, 'S', {VK_MENU});
    EXPECT_EQ(form.text("ESchaden"), "400");
    EXPECT_EQ(form.focusName(), "EATK");  // where the calculation puts it
    EXPECT_EQ(errors(), 1u);
    EXPECT_TRUE(IsWindow(form.handle()));
}

TEST_F(KeysTest, acceleratorsAreAlwaysUnderlined) {
    EXPECT_FALSE(SendMessageW(form.control("Button1"), WM_QUERYUISTATE, 0, 0) & UISF_HIDEACCEL);
    pressKey(form, VK_TAB);
    SendMessageW(form.handle(), WM_CHANGEUISTATE, MAKEWPARAM(UIS_SET, UISF_HIDEACCEL), 0);
    EXPECT_FALSE(SendMessageW(form.control("Button3"), WM_QUERYUISTATE, 0, 0) & UISF_HIDEACCEL);
}

// Enter presses the focused button and no other; on a field or the check box
// it does nothing, and Esc never presses anything.
TEST_F(KeysTest, enterPressesOnlyTheFocusedButton) {
    const struct {
        const char* focused;
        WORD key;
        std::size_t errors;
    } cases[] = {
        {"Button3", VK_RETURN, 1}, {"EATK", VK_RETURN, 0},   {"EDex", VK_RETURN, 0}, {"ETrefferwahrscheinlichkeit", VK_RETURN, 0},
        {"CBElementresistenz", VK_RETURN, 0}, {"Button3", VK_ESCAPE, 0}, {"EATK", VK_ESCAPE, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.focused) + (c.key == VK_RETURN ? " Enter" : " Esc"));
        form.record.errors.clear();
        focusOn(c.focused);
        pressKey(form, c.key);
        EXPECT_EQ(errors(), c.errors);
        EXPECT_EQ(form.focusName(), c.focused);
        EXPECT_EQ(SendMessageW(form.control("CBElementresistenz"), BM_GETCHECK, 0, 0), BST_UNCHECKED);
        EXPECT_TRUE(IsWindowVisible(form.handle()));
    }
}

TEST_F(KeysTest, enterOnButton1RunsTheDamageCalculation) {
    form.setText("EATK", "120");
    form.setText("EWaffe", "30");
    form.setText("EDEF", "100");
    form.setText("EHP", "500");
    focusOn("Button1");
    pressKey(form, VK_RETURN);
    EXPECT_EQ(form.text("ESchaden"), "400");
}

TEST_F(KeysTest, ctrlASelectsAllOfAField) {
    for (const char* name : {"EHitrate", "ESchlaege"}) {
        SCOPED_TRACE(name);
        form.setText(name, "12345");
        focusOn(name);
        SendMessageW(form.control(name), EM_SETSEL, 2, 2);
        pressKey(form, 'A', {VK_CONTROL});
        EXPECT_EQ(test::selectionOf(form.control(name)), (test::Selection{0, 5}));
        EXPECT_EQ(form.text(name), "12345");
    }
}

// Alt+D, Button2, Alt+F4 and the close box close the window without a
// question, and the program's loop ends.
TEST(ClosingTest, eachWayClosesTheWindowAndEndsTheLoop) {
    const struct {
        const char* way;
        void (*close)(test::Form&);
    } ways[] = {
        {"Alt+D", [](test::Form&) { pressKey('D', {VK_MENU}); }},
        {"Alt+F4", [](test::Form&) { pressKey(VK_F4, {VK_MENU}); }},
        {"Button2", [](test::Form& form) { PostMessageW(form.control("Button2"), BM_CLICK, 0, 0); }},
        {"close box", [](test::Form& form) { PostMessageW(form.handle(), WM_SYSCOMMAND, SC_CLOSE, 0); }},
        {"WM_CLOSE", [](test::Form& form) { PostMessageW(form.handle(), WM_CLOSE, 0, 0); }},
    };
    constexpr int timedOut = 99;
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        test::Form form;
        ASSERT_TRUE(form.showActive());
        way.close(form);
        const UINT_PTR guard = SetTimer(nullptr, 0, 3000, [](HWND, UINT, UINT_PTR, DWORD) { PostQuitMessage(timedOut); });
        EXPECT_EQ(win32::runMessageLoop(form.handle()), 0);
        KillTimer(nullptr, guard);
        EXPECT_EQ(form.handle(), nullptr);
        EXPECT_TRUE(form.record.notices.empty());
    }
}

}  // namespace

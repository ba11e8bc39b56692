// The series window's keyboard, through the system's input queue and the
// program's message handling: the Tab order, each button's Alt letter, and
// Enter, which runs Berechnen from any field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "series_fixture.h"

namespace {

namespace series = form::series;
using test::pressKey;

class SeriesKeysTest : public test::SharedSeriesTest {
protected:
    void press(WORD key, std::vector<WORD> modifiers = {}) {
        pressKey(key, std::move(modifiers));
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
    // Berechnen ran: the table has the rows of "Von" 0 to "Bis" 100 in
    // steps of 10.
    bool computed() const { return ListView_GetItemCount(form.control("SGVerlauf")) == 11; }
    void clearTable() {
        form.setText("ESchritt", "1000");
        win32::press(form.control("BBerechnen"));
        form.setText("ESchritt", "10");
        ASSERT_EQ(ListView_GetItemCount(form.control("SGVerlauf")), 1);
    }
};

std::vector<std::string> tabOrder() {
    std::vector<std::string> names;
    for (const series::Control* stop : series::tabStops()) names.push_back(stop->name);
    return names;
}

TEST_F(SeriesKeysTest, tabVisitsTheStopsInOrderAndWraps) {
    const std::vector<std::string> order = tabOrder();
    ASSERT_EQ(form.focusName(), order.front());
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
}

TEST_F(SeriesKeysTest, altLettersPressTheirButtonsAndLeaveTheFocus) {
    clearTable();
    focusOn("EHP");
    press('B', {VK_MENU});
    EXPECT_TRUE(computed());
    EXPECT_EQ(form.focusName(), "EHP");

    OpenClipboard(form.handle());
    EmptyClipboard();
    CloseClipboard();
    press('K', {VK_MENU});
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_UNICODETEXT));

    press('S', {VK_MENU});
    EXPECT_EQ(form.saveAsked, 1);
    EXPECT_EQ(form.focusName(), "EHP");
    EXPECT_TRUE(form.record.errors.empty());
}

// Enter in a field or the drop-down runs Berechnen; on a button it presses
// that button, on the check box and the table nothing.
TEST_F(SeriesKeysTest, enterRunsBerechnenFromAnyField) {
    const struct {
        const char* focused;
        bool computes;
        int saves;
    } cases[] = {
        {"EATK", true, 0},     {"EEVA", true, 0},  {"EVon", true, 0},
        {"ESchritt", true, 0}, {"DDFeld", true, 0}, {"BBerechnen", true, 0},
        {"BSpeichern", false, 1}, {"CBElementresistenz", false, 0}, {"SGVerlauf", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.focused);
        clearTable();
        form.saveAsked = 0;
        focusOn(c.focused);
        press(VK_RETURN);
        EXPECT_EQ(computed(), c.computes);
        EXPECT_EQ(form.saveAsked, c.saves);
        EXPECT_EQ(form.focusName(), c.focused);
        EXPECT_EQ(SendMessageW(form.control("DDFeld"), CB_GETCURSEL, 0, 0), 0);
    }
}

}  // namespace

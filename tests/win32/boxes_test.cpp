// The real boxes: the system's message box with the application title, the
// text shown literally and broken to half the screen, the stop icon only on
// the error box, one "OK" that Enter and Esc both press, centred on the
// screen. And hostile pasted text, which arrives whole and is shown as typed.
#include <gtest/gtest.h>

#include <algorithm>

#include "box_watcher.h"
#include "form/text_rules.h"
#include "win32/message_boxes.h"
#include "window_fixture.h"
#include "window_queries.h"

namespace {

// Wine's edit control takes time growing with the square of the text's
// length (100,000 characters: 11 s), so under Wine a text beyond the
// system's default limit of 32,767 characters stands in for the megabyte.
std::size_t largePaste() { return test::underWine() ? 40'000 : 1'000'000; }

std::wstring withoutBreaks(std::wstring text) {
    std::erase_if(text, [](wchar_t c) { return c == L'\n' || c == L' '; });
    return text;
}

RECT workArea() {
    RECT area{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    return area;
}

// The widest line of a box text in the message-box font.
int widestLine(const std::wstring& text) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    HFONT font = CreateFontIndirectW(&metrics.lfMessageFont);
    HDC dc = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, font);
    int widest = 0;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(L'\n', start);
        const std::wstring line = text.substr(start, end == text.npos ? text.npos : end - start);
        SIZE size{};
        GetTextExtentPoint32W(dc, line.c_str(), static_cast<int>(line.size()), &size);
        widest = std::max(widest, static_cast<int>(size.cx));
        if (end == text.npos) break;
        start = end + 1;
    }
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    DeleteObject(font);
    return widest;
}

void paste(test::Form& form, const char* field, const std::wstring& text) {
    ASSERT_TRUE(OpenClipboard(form.handle()));
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    std::copy_n(text.c_str(), text.size() + 1, static_cast<wchar_t*>(GlobalLock(memory)));
    GlobalUnlock(memory);
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
    const HWND edit = form.control(field);
    SetFocus(edit);
    SendMessageW(edit, EM_SETSEL, 0, -1);
    SendMessageW(edit, WM_PASTE, 0, 0);
}

class RealBoxesTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(form.showActive()); }
    test::Form form{nullptr, std::make_unique<win32::MessageBoxes>()};
};

TEST_F(RealBoxesTest, noticeAndErrorBoxAsTheSystemShowsThem) {
    const struct {
        const char* what;
        const char* agility;  // with EDex 1; the starting "0" for both fails
        const char* dexterity;
        WORD closingKey;
        const wchar_t* text;
        bool icon;
    } cases[] = {
        {"notice, Enter", "999", "1", VK_RETURN, L"Die Agilität des Verteidigers ist zu hoch!", false},
        {"notice, Esc", "999", "1", VK_ESCAPE, L"Die Agilität des Verteidigers ist zu hoch!", false},
        {"error box, Enter", "0", "0", VK_RETURN, L"Ungültige Gleitkommaoperation.", true},
        {"error box, Esc", "0", "0", VK_ESCAPE, L"Ungültige Gleitkommaoperation.", true},
    };
    const RECT area = workArea();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        form.setText("EAgi", c.agility);
        form.setText("EDex", c.dexterity);
        SetFocus(form.control("EEVA"));
        test::BoxWatcher watcher(c.closingKey);
        win32::press(form.control("Button3"));  // returns when the box is closed
        const test::BoxSnapshot& box = watcher.snapshot();
        ASSERT_TRUE(box.seen);
        EXPECT_EQ(box.title, L"boxes_test");  // the first letter keeps its case
        EXPECT_EQ(box.text, c.text);
        EXPECT_EQ(box.icon, c.icon);
        EXPECT_EQ(box.buttons, std::vector<std::wstring>{L"OK"});
        EXPECT_NEAR((box.frame.left + box.frame.right) / 2, (area.left + area.right) / 2, 1);
        EXPECT_NEAR((box.frame.top + box.frame.bottom) / 2, (area.top + area.bottom) / 2, 1);
        EXPECT_TRUE(box.closedByKey);
        form.pump();
        EXPECT_EQ(form.focusName(), c.icon ? "EEVA" : "EDex");
    }
}

// A large paste arrives whole; its error box shows the text shortened,
// in lines no wider than half the screen, and nothing is read into it.
TEST_F(RealBoxesTest, pastedTextArrivesWholeAndIsShownLiterally) {
    const struct {
        const char* what;
        std::wstring text;
    } cases[] = {
        {"a megabyte of digits", std::wstring(largePaste(), L'7')},
        {"control characters, markup and formats", L"\x01\x07<b>x</b>%s%n&&{0}"},
        {"direction marks and emoji", L"\u202Eabc\u202C\u200F\U0001F600x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        paste(form, "EHP", c.text);
        EXPECT_EQ(GetWindowTextLengthW(form.control("EHP")), static_cast<int>(c.text.size()));
        EXPECT_EQ(win32::widen(form.text("EHP")), c.text);

        test::BoxWatcher watcher(VK_RETURN);
        win32::press(form.control("Button1"));
        const test::BoxSnapshot& box = watcher.snapshot();
        ASSERT_TRUE(box.seen);
        const std::u16string failure = u"'" + win32::toU16(c.text) + u"' ist kein gültiger Gleitkommawert";
        const std::wstring expected = win32::fromU16(form::fitForBox(form::errorBoxText(failure)));
        EXPECT_EQ(withoutBreaks(box.text), withoutBreaks(expected));
        EXPECT_LE(widestLine(box.text), (workArea().right - workArea().left) / 2);
        EXPECT_TRUE(box.icon);
    }
}

// Recorded, the failure text holds the whole field, exactly as typed.
TEST(HostileInputTest, failureTextHoldsTheWholeField) {
    test::Form form;
    ASSERT_TRUE(form.showActive());
    const std::wstring megabyte(largePaste(), L'1');
    paste(form, "EWaffe", megabyte);
    win32::press(form.control("Button1"));
    ASSERT_EQ(form.record.errors.size(), 1u);
    EXPECT_EQ(form.record.errors[0], "'" + win32::narrow(megabyte) + "' ist kein gültiger Gleitkommawert.");
}

}  // namespace

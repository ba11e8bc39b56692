// The window as built: its frame, each control's kind, place, size, text and
// flags, the headings' lines, and the order the system reads the controls in.
#include <gtest/gtest.h>

#include <string>

#include "form/text_rules.h"
#include "window_fixture.h"
#include "window_queries.h"

namespace {

using form::Control;
using enum form::Kind;

using test::classOf;
using test::clientRectOf;

// The raw style bits. Callers mask them: a single-bit flag can be tested for nonzero, while a
// value of several bits must be compared with its whole mask.
LONG_PTR style(HWND control) { return GetWindowLongPtrW(control, GWL_STYLE); }

struct CaptionSize {
    LONG width, height;  // the widest line with its blanks, and the lines' height
    // The font's average character width, which labelsFitTheirCaptions uses as the limit for spare
    // width.
    LONG averageCharacter;
};

// What a caption needs in the label's own font.
CaptionSize captionSize(HWND label) {
    const std::wstring text = win32::widen(test::textOf(label));
    HDC dc = GetDC(label);
    // A fresh device context holds the system font, so without this selection the measurements
    // would be for the wrong font. The previous object goes back in before the context is
    // released.
    HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    CaptionSize size{0, 0, metrics.tmAveCharWidth};
    std::size_t start = 0;
    // Measures line by line, because GetTextExtentPoint32W does not break lines at CR LF. For
    // "ab\r\ncd" the first pass finds end = 2 and measures "ab", start becomes 4, and the second
    // pass finds no further break, measures "cd" and stops. A caption without a break is one line,
    // and so is an empty one.
    for (;;) {
        const std::size_t end = text.find(L"\r\n", start);
        const std::wstring line = text.substr(start, end == text.npos ? text.npos : end - start);
        SIZE extent{};
        GetTextExtentPoint32W(dc, line.c_str(), static_cast<int>(line.size()), &extent);
        size.width = std::max(size.width, extent.cx);
        // The line height comes from the font and not from the extent, so an empty line counts in
        // full.
        size.height += metrics.tmHeight;
        if (end == text.npos) break;
        start = end + 2;
    }
    SelectObject(dc, previous);
    ReleaseDC(label, dc);
    return size;
}

using LayoutTest = test::SharedFormTest;

TEST_F(LayoutTest, windowHasItsDesignedFrame) {
    RECT client{};
    GetClientRect(form.handle(), &client);
    // A client rectangle starts at 0, 0, so right and bottom are its width and height.
    EXPECT_EQ(client.right, form::mainWindow.properties.clientWidth);
    EXPECT_EQ(client.bottom, form::mainWindow.properties.clientHeight);
    RECT outer{};
    GetWindowRect(form.handle(), &outer);
    EXPECT_EQ(outer.left, form::mainWindow.properties.position->x);
    EXPECT_EQ(outer.top, form::mainWindow.properties.position->y);

    const LONG_PTR frame = style(form.handle());
    EXPECT_FALSE(frame & WS_THICKFRAME) << "the user must not resize the window by dragging";
    for (const LONG_PTR wanted : {WS_CAPTION, WS_SYSMENU, WS_MINIMIZEBOX, WS_MAXIMIZEBOX}) {
        // WS_CAPTION consists of two bits, so the test is for the whole mask; a nonzero result
        // would also accept a window with just one of them.
        EXPECT_EQ(frame & wanted, wanted);
    }
    EXPECT_EQ(test::textOf(form.handle()), "Fabelwerk Schadensberechnung");
}

TEST_F(LayoutTest, eachControlHasItsKindPlaceTextAndFlags) {
    for (const Control& c : form::mainWindow.controls) {
        SCOPED_TRACE(c.name);
        const HWND control = form.control(c.name);
        // Ends the whole test when a control is missing, as every check below needs a real window.
        ASSERT_TRUE(IsWindow(control));
        const RECT rect = clientRectOf(control);
        EXPECT_EQ(rect.left, c.left);
        EXPECT_EQ(rect.top, c.top);
        EXPECT_TRUE(IsWindowVisible(control));
        // Checked both ways: a control outside the tab order must not have the flag either.
        EXPECT_EQ(static_cast<bool>(style(control) & WS_TABSTOP), c.tabOrder != form::noTabStop);
        switch (c.kind) {
        case Label:
            EXPECT_EQ(classOf(control), L"Static");
            // Without SS_NOPREFIX an ampersand in a caption would turn into an underline.
            EXPECT_TRUE(style(control) & SS_NOPREFIX);
            break;
        case Edit:
            EXPECT_EQ(classOf(control), L"Edit");
            EXPECT_EQ(test::textOf(control), c.caption);
            EXPECT_EQ(static_cast<bool>(style(control) & ES_READONLY), c.readOnly);
            // An edit control that was never given a limit stops at 32767 characters, so one left
            // at its default fails here.
            EXPECT_GE(SendMessageW(control, EM_GETLIMITTEXT, 0, 0), 0x7FFFFFFE) << "no length limit";
            break;
        case Button:
            EXPECT_EQ(classOf(control), L"Button");
            // The button type is a number in the low bits, not a flag, and BS_PUSHBUTTON is 0:
            // only masking and comparing can recognise it.
            EXPECT_EQ(style(control) & BS_TYPEMASK, BS_PUSHBUTTON);
            EXPECT_EQ(test::textOf(control), c.caption);
            break;
        case CheckBox:
            EXPECT_EQ(classOf(control), L"Button");
            EXPECT_EQ(style(control) & BS_TYPEMASK, BS_AUTOCHECKBOX);
            EXPECT_EQ(test::textOf(control), c.caption);
            EXPECT_EQ(SendMessageW(control, BM_GETCHECK, 0, 0), BST_UNCHECKED);
            break;
        }
        // A label's size follows from its caption and font, so labelsFitTheirCaptions checks it
        // instead.
        if (c.kind != Label) {
            EXPECT_EQ(rect.right - rect.left, c.width);
            EXPECT_EQ(rect.bottom - rect.top, c.height);
        }
        // Dialog keyboard handling sends IDOK for Enter and IDCANCEL for Escape, so a control with
        // one of these ids could be set off by those keys.
        EXPECT_NE(GetDlgCtrlID(control), IDOK);
        EXPECT_NE(GetDlgCtrlID(control), IDCANCEL);
    }
}

// Every label is as large as its caption, the blanks at line ends included,
// with less than a character to spare for glyphs drawn past their widths.
TEST_F(LayoutTest, labelsFitTheirCaptions) {
    for (const Control& c : form::mainWindow.controls) {
        if (c.kind != Label) continue;
        SCOPED_TRACE(c.name);
        const HWND label = form.control(c.name);
        const RECT rect = clientRectOf(label);
        const CaptionSize needed = captionSize(label);
        EXPECT_GE(rect.right - rect.left, needed.width);
        // With a needed width of 120 and an average character of 6, widths from 120 to 125 pass.
        EXPECT_LT(rect.right - rect.left, needed.width + needed.averageCharacter);
        EXPECT_EQ(rect.bottom - rect.top, needed.height);
    }
}

// Each line feed + carriage return pair is one line break, drawn as such.
TEST_F(LayoutTest, headingsShowTheirLines) {
    const struct {
        const char* label;
        const char* shown;
        int lines;
    } cases[] = {
        {"Label7", "Eingaben der Werte \r\ndes Angreifers", 2},
        {"Label8", "Ausgabe des Schadens \r\nund der \r\nTrefferwahrscheinlichkeit", 3},
        {"Label9", "Eingabe der Werte des \r\nVerteidigers", 2},
        {"Label10", "            absolute \r\nTrefferwahrscheinlichkeit", 2},
    };
    for (const auto& heading : cases) {
        SCOPED_TRACE(heading.label);
        const HWND label = form.control(heading.label);
        EXPECT_EQ(test::textOf(label), heading.shown);
        const std::wstring text = win32::widen(test::textOf(label));
        HDC dc = GetDC(label);
        HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        RECT drawn{};
        // DT_CALCRECT only measures. Without DT_WORDBREAK, new lines start just at the breaks in
        // the text, so the height is the number of lines times tmHeight: three lines of 13 pixels
        // give 39, and 39 / 13 is 3 again.
        DrawTextW(dc, text.c_str(), -1, &drawn, DT_CALCRECT | DT_NOPREFIX);
        SelectObject(dc, previous);
        ReleaseDC(label, dc);
        EXPECT_EQ(drawn.bottom / metrics.tmHeight, heading.lines);
        EXPECT_EQ(clientRectOf(label).bottom - clientRectOf(label).top, drawn.bottom);
    }
    // The heading must end above the field it stands over, or at its very edge.
    EXPECT_LE(clientRectOf(form.control("Label10")).bottom, clientRectOf(form.control("ETrefferwahrscheinlichkeit")).top);
}

TEST_F(LayoutTest, headingsAreBoldAndOtherLabelsAreNot) {
    for (const Control& c : form::mainWindow.controls) {
        if (c.kind != Label) continue;
        SCOPED_TRACE(c.name);
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(form.control(c.name), WM_GETFONT, 0, 0)), sizeof font, &font);
        EXPECT_EQ(font.lfWeight >= FW_BOLD, c.bold);
        EXPECT_EQ(win32::narrow(font.lfFaceName), form::mainWindow.properties.fontFamily);
        // A negative lfHeight asks for the height of the characters; a positive one would mean the
        // cell, internal leading included.
        EXPECT_EQ(font.lfHeight, -form::mainWindow.properties.fontPixels);
    }
}

// The system names a field after the label right before it, and reads the
// controls in the order Tab visits them.
TEST_F(LayoutTest, eachFieldComesRightAfterItsLabelAndStopsComeInTabOrder) {
    HWND previousStop = nullptr;
    for (const Control* stop : form::tabStops(form::mainWindow)) {
        SCOPED_TRACE(stop->name);
        const HWND control = form.control(stop->name);
        if (stop->kind == Edit) {
            // GW_HWNDPREV gives the sibling just before in the window order, so nothing may stand
            // between label and field. labelAbove must find a label for each edit field in the tab
            // order.
            EXPECT_EQ(GetWindow(control, GW_HWNDPREV), form.control(form::labelAbove(form::mainWindow, *stop)->name));
        }
        if (previousStop) {
            // Steps over siblings that are not tab stops, such as labels, and halts at this
            // control, at another stop or at the end of the list. Only the first case passes: for
            // stop A, a label, then stop B, the walk from A skips the label and ends at B.
            HWND between = GetWindow(previousStop, GW_HWNDNEXT);
            while (between && between != control && !(style(between) & WS_TABSTOP)) between = GetWindow(between, GW_HWNDNEXT);
            EXPECT_EQ(between, control);
        }
        previousStop = control;
    }
}

}  // namespace

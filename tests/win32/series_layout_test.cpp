// The series window as built: a frame the user can resize but not below its
// minimum, each fixed control's kind, place, size and text, the drop-down's
// choices, the table's columns, and the table and the chart where the
// description puts them, at the size it opens with and at a larger one.
#include <gtest/gtest.h>

#include "accessible_of.h"
#include "calc/series_table.h"
#include "form/text_rules.h"
#include "series_fixture.h"
#include "win32/series_list.h"
#include "window_queries.h"

namespace {

// Holds the running series window against its description, form::seriesWindow, by asking Windows
// for styles, texts and rectangles instead of trusting the program's own records. Fixed controls
// are compared with their entries in the description, while the table and the chart are compared
// with what series::regions computes for the current client size. Sizes in the description are
// client sizes, so frameFor turns them into outer sizes wherever Windows wants those. The resizing
// test puts the opening size back at its end, and the table test expects a window in which nothing
// has been computed yet.
constexpr const form::WindowProperties& designed = form::seriesWindow.properties;

namespace series = form::series;
using test::classOf;
using test::clientRectOf;

LONG_PTR style(HWND control) { return GetWindowLongPtrW(control, GWL_STYLE); }

// Windows rectangles end just past the last pixel, so width and height are added to the origin:
// left 10, top 20, width 100, height 50 becomes {10, 20, 110, 70}.
RECT asRect(const form::Rect& rect) { return {rect.left, rect.top, rect.left + rect.width, rect.top + rect.height}; }

void expectRect(const RECT& actual, const RECT& expected) {
    EXPECT_EQ(actual.left, expected.left);
    EXPECT_EQ(actual.top, expected.top);
    EXPECT_EQ(actual.right, expected.right);
    EXPECT_EQ(actual.bottom, expected.bottom);
}

// The outer size for a client area of that size.
SIZE frameFor(HWND window, int width, int height) {
    RECT frame{0, 0, width, height};
    // The rectangle grows outwards from the client area, so left and top turn negative and only
    // the differences give the size. With 8-pixel borders and 31 pixels on top, 800 x 600 becomes
    // {-8, -31, 808, 608}, that is 816 x 639. FALSE means no menu bar.
    AdjustWindowRectEx(&frame, static_cast<DWORD>(style(window)), FALSE, 0);
    return {frame.right - frame.left, frame.bottom - frame.top};
}

using SeriesLayoutTest = test::SharedSeriesTest;

TEST_F(SeriesLayoutTest, windowOpensAtItsSizeAndCanBeResizedDownToItsMinimum) {
    EXPECT_EQ(test::textOf(form.handle()), "Werteverlauf");
    EXPECT_EQ(classOf(form.handle()), L"TForm2");
    RECT client{};
    GetClientRect(form.handle(), &client);
    EXPECT_EQ(client.right, designed.clientWidth);
    EXPECT_EQ(client.bottom, designed.clientHeight);
    // Compared with the whole mask, not just with zero: WS_CAPTION consists of two bits, and a
    // window with only a border would have one of them.
    for (const LONG_PTR wanted : {WS_THICKFRAME, WS_CAPTION, WS_SYSMENU, WS_MINIMIZEBOX, WS_MAXIMIZEBOX}) {
        EXPECT_EQ(style(form.handle()) & wanted, wanted);
    }
    MINMAXINFO limits{};
    // Sent directly, the message carries no defaults from the system, so a minimum the window does
    // not fill in stays 0 and fails below. The tracking size counts the frame, hence frameFor.
    SendMessageW(form.handle(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    const SIZE minimum = frameFor(form.handle(), designed.minimumWidth, designed.minimumHeight);
    EXPECT_EQ(limits.ptMinTrackSize.x, minimum.cx);
    EXPECT_EQ(limits.ptMinTrackSize.y, minimum.cy);
}

TEST_F(SeriesLayoutTest, eachFixedControlHasItsKindPlaceAndText) {
    using enum form::Kind;
    for (const form::Control& c : form::seriesWindow.controls) {
        // These two have no fixed place; they move with the client size and have a test of their
        // own.
        if (c.kind == Table || c.kind == Chart) continue;
        SCOPED_TRACE(c.name);
        const HWND control = form.control(c.name);
        ASSERT_TRUE(IsWindow(control));
        EXPECT_TRUE(IsWindowVisible(control));
        const RECT rect = clientRectOf(control);
        EXPECT_EQ(rect.left, c.left);
        EXPECT_EQ(rect.top, c.top);
        EXPECT_EQ(static_cast<bool>(style(control) & WS_TABSTOP), c.tabOrder != form::noTabStop);
        // For a label only the position, the tab stop and the class are compared, not its extent
        // or its text.
        if (c.kind != Label) {
            EXPECT_EQ(rect.right - rect.left, c.width);
        }
        switch (c.kind) {
        case Label: EXPECT_EQ(classOf(control), L"Static"); break;
        case Edit:
            EXPECT_EQ(classOf(control), L"Edit");
            EXPECT_EQ(test::textOf(control), c.caption);
            EXPECT_EQ(rect.bottom - rect.top, c.height);
            break;
        case Button:
        case CheckBox:
            EXPECT_EQ(classOf(control), L"Button");
            // The button type is a number in the low bits, not a set of flags: BS_PUSHBUTTON is 0,
            // so a bit test could not find it.
            EXPECT_EQ(style(control) & BS_TYPEMASK, c.kind == Button ? BS_PUSHBUTTON : BS_AUTOCHECKBOX);
            EXPECT_EQ(test::textOf(control), c.caption);
            EXPECT_EQ(rect.bottom - rect.top, c.height);
            break;
        case DropDown:
            EXPECT_EQ(classOf(control), L"ComboBox");
            // The low two bits tell the combo box types apart: 1 is simple, 2 a drop-down with an
            // edit field, 3 the pure list wanted here.
            EXPECT_EQ(style(control) & 3, CBS_DROPDOWNLIST);
            break;
        default: break;
        }
    }
}

TEST_F(SeriesLayoutTest, theDropDownOffersTheNineFieldsByTheirCaptions) {
    const HWND dropDown = form.control("DDFeld");
    ASSERT_EQ(SendMessageW(dropDown, CB_GETCOUNT, 0, 0), static_cast<LRESULT>(series::choices.size()));
    for (std::size_t i = 0; i < series::choices.size(); ++i) {
        wchar_t text[64] = {};
        SendMessageW(dropDown, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
        EXPECT_EQ(win32::narrow(text), series::choices[i].caption);
    }
    // The entries were just found in the order of the choices, so the selected index can be
    // compared with an index into them.
    EXPECT_EQ(SendMessageW(dropDown, CB_GETCURSEL, 0, 0), static_cast<LRESULT>(series::startingChoice));
}

// A report-view list that holds no rows of its own, its header the series'
// with the number columns right-aligned.
TEST_F(SeriesLayoutTest, theTableIsAVirtualReportListWithTheSeriesHeader) {
    const HWND list = form.control("SGVerlauf");
    EXPECT_EQ(classOf(list), L"SysListView32");
    EXPECT_EQ(style(list) & LVS_TYPEMASK, LVS_REPORT);
    EXPECT_TRUE(style(list) & LVS_OWNERDATA);
    const test::ListedTable table = test::listedTable(list);
    // The header depends on the varied field; before the first computation it is the one for EATK.
    const calc::SeriesTableRow header = calc::seriesHeader(calc::Field::EATK);
    EXPECT_EQ(table.header, std::vector<std::string>(header.begin(), header.end()));
    EXPECT_TRUE(table.rows.empty());
    // Windows keeps a list's column 0 left-aligned whatever format it is given. A column of no
    // width takes that place, and listColumn maps a table column to its place in the list.
    EXPECT_EQ(ListView_GetColumnWidth(list, 0), 0) << "the stand-in column";
    for (std::size_t c = 0; c < calc::seriesTableColumns; ++c) {
        SCOPED_TRACE(header[c]);
        LVCOLUMNW column{};
        column.mask = LVCF_FMT;
        ListView_GetColumn(list, win32::SeriesList::listColumn(c), &column);
        // LVCFMT_LEFT is 0, so the alignment bits are masked out and compared as a value.
        EXPECT_EQ(column.fmt & LVCFMT_JUSTIFYMASK, calc::rightAligned(c) ? LVCFMT_RIGHT : LVCFMT_LEFT);
        EXPECT_GT(ListView_GetColumnWidth(list, win32::SeriesList::listColumn(c)), 0);
    }
}

TEST_F(SeriesLayoutTest, tableAndChartTakeTheRoomTheDescriptionGivesThem) {
    const SIZE opened = {designed.clientWidth, designed.clientHeight};
    for (const SIZE client : {opened, SIZE{1000, 800}, SIZE{designed.minimumWidth, designed.minimumHeight}}) {
        SCOPED_TRACE(std::to_string(client.cx) + " x " + std::to_string(client.cy));
        const SIZE frame = frameFor(form.handle(), client.cx, client.cy);
        SetWindowPos(form.handle(), nullptr, 0, 0, frame.cx, frame.cy, SWP_NOMOVE | SWP_NOZORDER);
        form.pump();
        RECT actual{};
        GetClientRect(form.handle(), &actual);
        // The regions are computed for the size asked for, so comparing them makes sense only if
        // the window really took it.
        ASSERT_EQ(actual.right, client.cx);
        ASSERT_EQ(actual.bottom, client.cy);
        const series::Regions regions = series::regions(client.cx, client.cy);
        expectRect(clientRectOf(form.control("SGVerlauf")), asRect(regions.table));
        expectRect(clientRectOf(form.control("PBVerlauf")), asRect(regions.chart));
    }
    const SIZE frame = frameFor(form.handle(), opened.cx, opened.cy);
    SetWindowPos(form.handle(), nullptr, 0, 0, frame.cx, frame.cy, SWP_NOMOVE | SWP_NOZORDER);
}

// The system names a field after the label right before it and reads the
// controls in the order Tab visits them; a screen reader hears each field by
// its label's caption, and the table and the chart by their own names
// (Windows' annotations, which Wine does not keep).
TEST_F(SeriesLayoutTest, fieldsFollowTheirLabelsAndAreNamedAfterThem) {
    HWND previousStop = nullptr;
    for (const form::Control* stop : form::tabStops(form::seriesWindow)) {
        SCOPED_TRACE(stop->name);
        const HWND control = form.control(stop->name);
        if (const form::Control* label = form::labelAbove(form::seriesWindow, *stop)) {
            // GW_HWNDPREV gives the sibling directly before the control, so nothing may be created
            // or moved between a label and its field.
            EXPECT_EQ(GetWindow(control, GW_HWNDPREV), form.control(label->name));
            // Wine names a drop-down by its chosen text, whatever the annotation says.
            if (stop->kind != form::Kind::DropDown || !test::underWine()) {
                EXPECT_EQ(form::spokenName(test::accessibleOf(control).name), form::spokenName(label->caption));
            }
        }
        if (previousStop) {
            // Walks the siblings after the previous stop, passing over those without WS_TABSTOP,
            // such as labels. It must end at this control: a stray tab stop in between ends the
            // walk early, and a control placed before the previous stop lets it run out to null.
            HWND between = GetWindow(previousStop, GW_HWNDNEXT);
            while (between && between != control && !(style(between) & WS_TABSTOP)) between = GetWindow(between, GW_HWNDNEXT);
            EXPECT_EQ(between, control);
        }
        previousStop = control;
    }
    // Skipped only here, so that the order of labels and tab stops is still checked under Wine.
    if (test::underWine()) GTEST_SKIP() << "Wine keeps no accessibility annotations";
    for (const char* name : {"SGVerlauf", "PBVerlauf"}) {
        EXPECT_EQ(test::accessibleOf(form.control(name)).name, form::control(form::seriesWindow, name).caption);
    }
}

}  // namespace

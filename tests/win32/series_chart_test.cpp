// The chart drawn where its geometry says: pixels read from the chart box as
// PrintWindow draws it and as it is on the screen, at points the geometry
// names (backgrounds, the line, the band, a gap, the frame, the legend's
// keys, a label).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "series_fixture.h"
#include "win32/form_window.h"

namespace {

using namespace form::chart;

// The chart box's client area as a 32-bit bitmap, drawn by `draw` into a
// memory device context.
class Capture {
public:
    // Draws once, during construction: `draw` gets the memory context with the bitmap already
    // selected, and the box's client size. A client rectangle starts at 0, 0, so its right and
    // bottom are the width and height.
    Capture(HWND box, const std::function<void(HDC, SIZE)>& draw) {
        RECT client{};
        GetClientRect(box, &client);
        size_ = {client.right, client.bottom};
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = size_.cx;
        info.bmiHeader.biHeight = -size_.cy;  // top row first
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        HDC screen = GetDC(nullptr);
        dc_ = CreateCompatibleDC(screen);
        ReleaseDC(nullptr, screen);
        // The pixels behind bits_ belong to the bitmap and stay readable until it is deleted.
        bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
        previous_ = SelectObject(dc_, bitmap_);
        draw(dc_, size_);
        // GDI may batch drawing calls; at() reads the memory directly, so they must be carried out
        // first.
        GdiFlush();
    }
    // The context gets its first bitmap back before ours is deleted, because a bitmap still
    // selected into a context cannot be deleted.
    ~Capture() {
        SelectObject(dc_, previous_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    // Rounds to the nearest pixel; a point outside the bitmap gives CLR_INVALID instead of reading
    // past the memory. Rows of 32-bit pixels need no padding, so y * width + x finds the pixel.
    // The bitmap keeps red in the high byte and COLORREF in the low one: 0x00FF8000 becomes
    // RGB(255, 128, 0), which is 0x000080FF.
    COLORREF at(Point p) const {
        const int x = static_cast<int>(std::lround(p.x));
        const int y = static_cast<int>(std::lround(p.y));
        if (x < 0 || y < 0 || x >= size_.cx || y >= size_.cy) return CLR_INVALID;
        const std::uint32_t pixel = bits_[static_cast<std::size_t>(y) * static_cast<std::size_t>(size_.cx) + x];
        return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
    }

private:
    SIZE size_{};
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    std::uint32_t* bits_ = nullptr;
};

void printWindow(HWND box, HDC dc, SIZE) { PrintWindow(box, dc, PW_CLIENTONLY); }

// RDW_UPDATENOW has the box painted before the call returns, so the copy does not catch an
// outdated picture.
void copyScreen(HWND box, HDC dc, SIZE size) {
    RedrawWindow(box, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    HDC screen = GetDC(box);
    BitBlt(dc, 0, 0, size.cx, size.cy, screen, 0, 0, SRCCOPY);
    ReleaseDC(box, screen);
}

Point middle(Point a, Point b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

// Whether any pixel of a column of the frame has the colour.
bool columnHolds(const Capture& capture, double x, const Box& frame, COLORREF colour) {
    // Leaves out the rows at the frame's top and bottom edges: for a frame from 10 to 50 it looks
    // at 11 to 48.
    for (double y = frame.top + 1; y < frame.bottom() - 1; ++y) {
        if (capture.at({x, y}) == colour) return true;
    }
    return false;
}

// Whether a dark pixel lies within half a line of the text's anchor, on the
// side the text extends to.
bool drawnNear(const Capture& capture, const Text& text, double font) {
    // The search is two font heights wide. With a font of 12 it runs from the anchor to 24 right
    // of it for left-aligned text, from 24 left of it up to the anchor for right-aligned text, and
    // 12 to either side otherwise.
    const double from = text.align == Align::Left ? 0 : text.align == Align::Right ? -2 * font : -font;
    for (double dx = from; dx < from + 2 * font; ++dx) {
        for (double dy = -font / 2; dy <= font / 2; ++dy) {
            const COLORREF c = capture.at({text.anchor.x + dx, text.anchor.y + dy});
            // All three channels must be below 100, so a strongly coloured line or band near the
            // text does not count as text.
            if (c != CLR_INVALID && GetRValue(c) < 100 && GetGValue(c) < 100 && GetBValue(c) < 100) return true;
        }
    }
    return false;
}

class SeriesChartTest : public test::SharedSeriesTest {};

TEST_F(SeriesChartTest, theChartIsDrawnWhereItsGeometrySays) {
    test::enter(form, test::typicalSeries(U'.'));
    test::DecimalSeparatorSetting point(form.handle(), L".");
    win32::press(form.control("BBerechnen"));
    form.pump();
    // The expected points come from the chart this window computed, so it is read only after the
    // button press has been handled.
    const Chart& chart = form.window.chart();
    const HWND box = form.control("PBVerlauf");
    RECT client{};
    GetClientRect(box, &client);

    const Plot& damage = chart.damage;
    const Plot& hits = chart.hits;
    // These checks end the test before the indexing below could reach past an empty or shorter
    // list.
    ASSERT_EQ(damage.lines.size(), 1u);
    ASSERT_EQ(hits.lines.size(), 2u);
    ASSERT_EQ(damage.bands.size(), 1u);
    const Line& pure = damage.lines[0];
    const Line& hitCount = hits.lines[0];
    const Line& probability = hits.lines[1];
    ASSERT_FALSE(pure.runs.empty());
    ASSERT_FALSE(hitCount.runs.empty());
    ASSERT_FALSE(probability.runs.empty());
    const std::vector<Point>& upperBand = damage.bands[0].polygons.at(0);

    // From DEF 300 on the attack does no damage: no hits to count there.
    const double gapX = hitCount.runs.back().back().x + (hits.frame.right() - hitCount.runs.back().back().x) / 2;
    const struct {
        const char* what;
        Point at;
        form::Rgb colour;
    } points[] = {
        {"the background", {client.right - 2.0, client.bottom - 2.0}, chart.background},
        {"a plot's background", {damage.frame.right() - 3, damage.frame.top + 3}, chart.plotBackground},
        {"the pure damage", middle(pure.runs[0][0], pure.runs[0][1]), pure.colour},
        {"the band above it", middle(pure.runs[0][2], upperBand[2]), damage.bands[0].colour},
        {"the hits", middle(hitCount.runs[0][0], hitCount.runs[0][1]), hitCount.colour},
        {"the hit probability", middle(probability.runs[0][0], probability.runs[0][1]), probability.colour},
        {"the frame's corner", {hits.frame.left, hits.frame.bottom()}, chart.frameColour},
        {"the band's key", {chart.legend[1].key.left + chart.legend[1].key.width / 2,
                            chart.legend[1].key.top + chart.legend[1].key.height / 2}, chart.legend[1].colour},
        {"the hits' key", {chart.legend[2].key.left + chart.legend[2].key.width / 2,
                           chart.legend[2].key.top + chart.legend[2].key.height / 2}, chart.legend[2].colour},
    };
    const struct {
        const char* how;
        void (*draw)(HWND, HDC, SIZE);
    } captures[] = {{"PrintWindow", printWindow}, {"on the screen", copyScreen}};
    for (const auto& way : captures) {
        SCOPED_TRACE(way.how);
        // Each way of drawing gets a bitmap of its own, so nothing left by the first can satisfy
        // the checks of the second.
        const Capture capture(box, [&](HDC dc, SIZE size) { way.draw(box, dc, size); });
        for (const auto& p : points) {
            SCOPED_TRACE(p.what);
            EXPECT_EQ(capture.at(p.at), win32::colourOf(p.colour)) << p.at.x << ", " << p.at.y;
        }
        // The whole column is searched for the hits' colour alone, so another line may cross the
        // gap. The next check runs the same search where a line must be found.
        EXPECT_FALSE(columnHolds(capture, gapX, hits.frame, win32::colourOf(hitCount.colour))) << "a gap at x " << gapX;
        EXPECT_TRUE(columnHolds(capture, pure.runs[0][3].x, damage.frame, win32::colourOf(pure.colour)));
        for (const Text* text : {&damage.x.ticks.at(1).label, &hits.left.ticks.at(1).label, &chart.xCaption,
                                 &chart.legend[0].text}) {
            // Which pixels a letter covers is not in the geometry, so a dark pixel near the anchor
            // is enough.
            EXPECT_TRUE(drawnNear(capture, *text, form::series::window.fontPixels)) << text->text;
        }
    }
}

}  // namespace

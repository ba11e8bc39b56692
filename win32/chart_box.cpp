/*
 * Draws a laid-out chart with GDI inside a child window. New input, a new font or a new size all
 * lead to layOut, which computes chart_ from input_ and asks for a repaint; painting then only
 * draws the stored geometry. The window finds its ChartBox through the pointer that attach stores
 * in the window's user data, so the object must stay at its address while the window lives.
 * Geometry is kept in fractional pixels and rounded only at the GDI calls.
 */
#include "win32/chart_box.h"

#include <cmath>
#include <string>
#include <vector>

#include "win32/controls.h"
#include "win32/form_window.h"
#include "win32/painting.h"
#include "win32/wide_text.h"

namespace win32 {
namespace {

using namespace form::chart;

// Rounds to the nearest pixel, halves away from zero: 2.5 gives 3, where a bare cast would give 2.
int pixel(double coordinate) { return static_cast<int>(std::lround(coordinate)); }
POINT pointOf(Point p) { return {pixel(p.x), pixel(p.y)}; }
// Each edge is rounded by itself, not the width, so boxes sharing an edge meet without a gap: left
// 1.4 and width 2.3 run from 1 to 4.
RECT rectOf(const Box& box) { return {pixel(box.left), pixel(box.top), pixel(box.right()), pixel(box.bottom())}; }

void fill(HDC dc, const Box& box, form::Rgb colour) {
    const RECT rect = rectOf(box);
    HBRUSH brush = CreateSolidBrush(colourOf(colour));
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

void polyline(HDC dc, const std::vector<Point>& points) {
    std::vector<POINT> pixels;
    pixels.reserve(points.size());
    for (const Point& p : points) pixels.push_back(pointOf(p));
    Polyline(dc, pixels.data(), static_cast<int>(pixels.size()));
}

void drawGrid(HDC dc, const Plot& plot, const Chart& chart) {
    const Selected pen(dc, CreatePen(PS_SOLID, 1, colourOf(chart.gridColour)));
    for (const Segment& segment : plot.grid) polyline(dc, {segment.from, segment.to});
}

void drawBands(HDC dc, const Plot& plot) {
    // Polygon outlines with the current pen; the null pen leaves just the filled area.
    const Selected pen(dc, GetStockObject(NULL_PEN));
    for (const Band& band : plot.bands) {
        const Selected brush(dc, CreateSolidBrush(colourOf(band.colour)));
        for (const std::vector<Point>& polygon : band.polygons) {
            std::vector<POINT> pixels;
            for (const Point& p : polygon) pixels.push_back(pointOf(p));
            Polygon(dc, pixels.data(), static_cast<int>(pixels.size()));
        }
    }
}

void drawMarker(HDC dc, Point centre, double radius) {
    // Ellipse leaves out the right and bottom edge, hence the 1 added. Centre 10 and radius 3 pass
    // 7 and 14, covering pixels 7 to 13, evenly around the centre.
    Ellipse(dc, pixel(centre.x - radius), pixel(centre.y - radius), pixel(centre.x + radius) + 1,
            pixel(centre.y + radius) + 1);
}

void drawLines(HDC dc, const Plot& plot, const Chart& chart) {
    for (const Line& line : plot.lines) {
        const COLORREF colour = colourOf(line.colour);
        const LOGBRUSH stroke{BS_SOLID, colour, 0};
        // A geometric pen takes its colour from the brush description and allows the round ends
        // and joins to be asked for. It stays selected for the markers, whose outline thus adds
        // about half a line width to their radius.
        const Selected pen(dc, ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND | PS_JOIN_ROUND,
                                            static_cast<DWORD>(pixel(chart.lineWidth)), &stroke, 0, nullptr));
        for (const std::vector<Point>& run : line.runs) polyline(dc, run);
        const Selected brush(dc, CreateSolidBrush(colour));
        for (const Point& marker : line.markers) drawMarker(dc, marker, chart.markerRadius);
    }
}

void drawFrame(HDC dc, const Plot& plot, const Chart& chart) {
    const Selected pen(dc, CreatePen(PS_SOLID, 1, colourOf(chart.frameColour)));
    // Rectangle also fills its inside; without the null brush it would paint over the grid, bands
    // and lines drawn before.
    const HGDIOBJ previous = SelectObject(dc, GetStockObject(NULL_BRUSH));
    const RECT frame = rectOf(plot.frame);
    // The right and bottom edges are exclusive here too, so 1 is added to put the frame on them.
    Rectangle(dc, frame.left, frame.top, frame.right + 1, frame.bottom + 1);
    SelectObject(dc, previous);
}

// One line of text, its anchor where the geometry says: its left edge, centre
// or right edge at anchor.x, its line's middle at anchor.y.
void drawText(HDC dc, const Text& text) {
    if (text.text.empty()) return;
    constexpr int reach = 4000;  // wider than any label
    const POINT at = pointOf(text.anchor);
    // DrawTextW aligns within a rectangle, so one is built around the anchor. For an anchor at x =
    // 100 centred text gets -3900 to 4100, left-aligned text starts at 100 and right-aligned text
    // ends there. The height is symmetric, which puts the line's middle on anchor.y.
    RECT rect{at.x - reach, at.y - reach, at.x + reach, at.y + reach};
    // DT_VCENTER works only together with DT_SINGLELINE, and DT_NOPREFIX keeps an ampersand in a
    // label from becoming an underline.
    UINT format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_NOCLIP;
    switch (text.align) {
    case Align::Left: rect.left = at.x; format |= DT_LEFT; break;
    case Align::Centre: format |= DT_CENTER; break;
    case Align::Right: rect.right = at.x; format |= DT_RIGHT; break;
    }
    SetTextColor(dc, colourOf(text.colour));
    const std::wstring wide = widen(text.text);
    DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &rect, format);
}

void drawAxisTexts(HDC dc, const Plot& plot) {
    // An axis without a caption needs no test, as drawText returns at once on empty text.
    for (const Axis* axis : {&plot.x, &plot.left, &plot.right}) {
        for (const Tick& tick : axis->ticks) drawText(dc, tick.label);
        drawText(dc, axis->caption);
    }
}

void drawLegend(HDC dc, const Chart& chart) {
    for (const LegendEntry& entry : chart.legend) {
        if (entry.band) {
            fill(dc, entry.key, entry.colour);
        } else {
            // A line's key is a stroke through the middle of its box: top 20 and height 10 draw it
            // at 25.
            const double middle = entry.key.top + entry.key.height / 2;
            const Selected pen(dc, CreatePen(PS_SOLID, pixel(chart.lineWidth), colourOf(entry.colour)));
            polyline(dc, {{entry.key.left, middle}, {entry.key.right(), middle}});
        }
        drawText(dc, entry.text);
    }
}

// In the order the geometry gives: the background, each plot's background,
// grid, bands, lines and frame, then all texts.
void drawChart(HDC dc, const Chart& chart, const Box& area) {
    fill(dc, area, chart.background);
    // Texts wait until both plots are done, so that no plot's background can cover the other's
    // labels.
    for (const Plot* plot : {&chart.damage, &chart.hits}) {
        fill(dc, plot->frame, chart.plotBackground);
        drawGrid(dc, *plot, chart);
        drawBands(dc, *plot);
        drawLines(dc, *plot, chart);
        drawFrame(dc, *plot, chart);
    }
    // Without this each text would bring its own filled background rectangle.
    SetBkMode(dc, TRANSPARENT);
    for (const Plot* plot : {&chart.damage, &chart.hits}) drawAxisTexts(dc, *plot);
    drawText(dc, chart.xCaption);
    drawLegend(dc, chart);
}

}  // namespace

void ChartBox::registerClass(HINSTANCE instance) {
    WNDCLASSEXW info{};
    // A class that is already registered is left alone, so each window may call this first.
    if (GetClassInfoExW(instance, chartClass, &info)) return;
    info.cbSize = sizeof info;
    info.lpfnWndProc = windowProcedure;
    info.hInstance = instance;
    info.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    info.lpszClassName = chartClass;
    RegisterClassExW(&info);
}

void ChartBox::attach(HWND box) {
    box_ = box;
    // Until this pointer is set the window procedure passes everything to the default handling; a
    // font must therefore be sent after attaching to be noticed. Input given earlier is laid out
    // now.
    SetWindowLongPtrW(box, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    layOut();
}

void ChartBox::show(form::chart::Input input) {
    input_ = std::move(input);
    layOut();
}

void ChartBox::layOut() {
    // Before attach and after the window's end only the input is kept.
    if (!box_) return;
    RECT client{};
    GetClientRect(box_, &client);
    if (font_) {
        HDC dc = GetDC(box_);
        const HGDIOBJ previous = SelectObject(dc, font_);
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        SelectObject(dc, previous);
        ReleaseDC(box_, dc);
        // The height without the internal leading is the font's nominal size: 16 with a leading of
        // 3 gives 13. Until a font is set, the value in the input stands.
        input_.fontPixels = metrics.tmHeight - metrics.tmInternalLeading;
    }
    chart_ = layoutChart(input_, {0, 0, static_cast<double>(client.right), static_cast<double>(client.bottom)});
    // No erasing is asked for, since painting covers the whole client area.
    InvalidateRect(box_, nullptr, FALSE);
}

// Drawn into a bitmap first and copied whole, so that resizing does not flicker.
void ChartBox::paint(HDC target) const {
    RECT client{};
    GetClientRect(box_, &client);
    HDC dc = CreateCompatibleDC(target);
    // The bitmap must match the target: a fresh memory context holds a single monochrome pixel,
    // and a bitmap made to match it would lose the colours.
    HBITMAP bitmap = CreateCompatibleBitmap(target, client.right, client.bottom);
    const HGDIOBJ previousBitmap = SelectObject(dc, bitmap);
    const HGDIOBJ previousFont = SelectObject(dc, font_ ? font_ : GetStockObject(DEFAULT_GUI_FONT));
    drawChart(dc, chart_, {0, 0, static_cast<double>(client.right), static_cast<double>(client.bottom)});
    BitBlt(target, 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
    // The earlier objects go back in first, because a bitmap still selected into a device context
    // can't be deleted.
    SelectObject(dc, previousFont);
    SelectObject(dc, previousBitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

LRESULT CALLBACK ChartBox::windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* box = reinterpret_cast<ChartBox*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!box) return DefWindowProcW(window, message, wParam, lParam);
    switch (message) {
    case WM_SETFONT:
        box->font_ = reinterpret_cast<HFONT>(wParam);
        box->layOut();
        return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(box->font_);
    case WM_SIZE: box->layOut(); return 0;
    // Claims the background as erased, which avoids a blank flash before the finished picture is
    // copied.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
        PAINTSTRUCT paint{};
        box->paint(BeginPaint(window, &paint));
        EndPaint(window, &paint);
        return 0;
    }
    // The caller supplies the device context in wParam, so there is no BeginPaint here.
    case WM_PRINTCLIENT: box->paint(reinterpret_cast<HDC>(wParam)); return 0;
    case WM_NCDESTROY:
        // The last message the window gets. Both links are cut, so neither side reaches for the
        // other afterwards, and a later show only stores its input.
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        box->box_ = nullptr;
        return DefWindowProcW(window, message, wParam, lParam);
    default: return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace win32

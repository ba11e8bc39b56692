/*
 * Paints a heat map's legend on one line with tick labels below: named swatches at the right, a
 * colour bar in the room left over. It keeps no state; all sizes come from the font selected in
 * the DC, so the caller selects it first. Swatches have to come first, as they decide where the
 * bar ends.
 */
#include "win32/heat_legend.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "win32/form_window.h"
#include "win32/painting.h"
#include "win32/wide_text.h"

namespace win32 {
namespace {

// Rounds to the nearest pixel, so bands that meet at one value share an edge without gap or
// overlap.
int pixel(double x) { return static_cast<int>(std::lround(x)); }

// Mixes each channel by t from 0 to 1: from 200 to 100 at 0.25 gives 175.
form::Rgb between(form::Rgb a, form::Rgb b, double t) {
    const auto mix = [t](unsigned char from, unsigned char to) {
        return static_cast<unsigned char>(std::lround(from + (to - from) * t));
    };
    return {mix(a.red, b.red), mix(a.green, b.green), mix(a.blue, b.blue)};
}

// A band of one colour in one fill, a running one a pixel column at a time.
void paintBand(HDC dc, const form::heat::Band& band, int left, int right, int top, int bottom) {
    const form::Rgb a = band.fromColour, b = band.toColour;
    if ((a.red == b.red && a.green == b.green && a.blue == b.blue) || right - left <= 1) {
        fillWith(dc, {left, top, right, bottom}, colourOf(band.fromColour));
        return;
    }
    for (int x = left; x < right; ++x) {
        // Taken at the middle of the pixel: four columns give 0.125, 0.375, 0.625 and 0.875.
        const double t = (x - left + 0.5) / (right - left);
        fillWith(dc, {x, top, x + 1, bottom}, colourOf(between(band.fromColour, band.toColour, t)));
    }
}

void frame(HDC dc, const RECT& rect) {
    const Selected pen(dc, CreatePen(PS_SOLID, 1, GetSysColor(COLOR_WINDOWTEXT)));
    // An empty brush, because Rectangle would otherwise fill over the colours inside.
    const Selected brush(dc, GetStockObject(NULL_BRUSH), false);
    Rectangle(dc, rect.left, rect.top, rect.right, rect.bottom);
}

}  // namespace

// Reads no bottom edge from `area`: with a line of 16 it draws 2 + 16 + 5 + 16 = 39 pixels down.
void paintLegend(HDC dc, const RECT& area, const form::heat::Legend& legend) {
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const int line = metrics.tmHeight, gap = metrics.tmAveCharWidth * 2;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));

    // The swatches from the right edge leftwards, the bar in the room left of them.
    int right = area.right;
    // Backwards, so that the names read in list order from left to right. With a line of 16, a gap
    // of 14 and a right edge at 500, a name of 40 pixels starts at 460, its swatch spans 437 to
    // 453 and the next name ends at 423.
    for (auto special = legend.specials.rbegin(); special != legend.specials.rend(); ++special) {
        const std::wstring name = widen(special->name);
        SIZE size{};
        GetTextExtentPoint32W(dc, name.c_str(), static_cast<int>(name.size()), &size);
        RECT text{right - size.cx, area.top + 2, right, area.top + 2 + line};
        DrawTextW(dc, name.c_str(), static_cast<int>(name.size()), &text, DT_SINGLELINE | DT_NOPREFIX | DT_LEFT);
        const RECT swatch{text.left - gap / 2 - line, text.top, text.left - gap / 2, text.top + line};
        fillWith(dc, swatch, colourOf(special->colour));
        frame(dc, swatch);
        right = swatch.left - gap;
    }
    if (legend.bands.empty()) return;

    // One line's height stays free at both ends for labels that stick out, and the bar keeps at
    // least one pixel however much the swatches take.
    const int barLeft = area.left + line, barRight = std::max(barLeft + 1, right - line);
    const int top = area.top + 2, bottom = top + line;
    for (const form::heat::Band& band : legend.bands) {
        paintBand(dc, band, pixel(legend.position(band.from, barLeft, barRight)),
                  pixel(legend.position(band.to, barLeft, barRight)), top, bottom);
    }
    frame(dc, {barLeft, top, barRight, bottom});
    const Selected pen(dc, CreatePen(PS_SOLID, 1, GetSysColor(COLOR_WINDOWTEXT)));
    for (const form::chart::TickMark& tick : legend.ticks) {
        // Uses the same mapping as the bands, so ticks and colours agree.
        const int x = pixel(legend.position(tick.value, barLeft, barRight));
        MoveToEx(dc, x, bottom, nullptr);
        LineTo(dc, x, bottom + line / 3);
        const std::wstring label = widen(tick.label);
        RECT text{x - 200, bottom + line / 3, x + 200, bottom + line / 3 + line};
        DrawTextW(dc, label.c_str(), static_cast<int>(label.size()), &text, DT_SINGLELINE | DT_NOPREFIX | DT_CENTER);
    }
}

}  // namespace win32

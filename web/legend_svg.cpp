/*
 * Turns a legend into a string of SVG elements by arithmetic alone, as no browser measures the
 * text here. The swatches' width is estimated first because the bar gets what remains. Bands and
 * ticks are both placed by the legend's position() between the same two ends, so they line up.
 */
#include "web/legend_svg.h"

#include <algorithm>
#include <cstdio>

#include "web/markup.h"

namespace web {
namespace {

using form::heat::Band;
using form::heat::Legend;
using form::heat::Swatch;

constexpr double barTop = 6, barHeight = 18, tickLength = 4, swatchSize = 14, gap = 6, edge = 8;

std::string number(double v) {
    char out[32];
    std::snprintf(out, sizeof out, "%.2f", v);
    return out;
}

std::string rgb(form::Rgb c) {
    return "rgb(" + std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue) + ")";
}

// The fill goes in unescaped, so callers pass only colours or gradient references built here.
std::string rect(double x, double y, double w, double h, const std::string& fill, const char* kind) {
    return "<rect class=\"" + std::string(kind) + "\" x=\"" + number(x) + "\" y=\"" + number(y) + "\" width=\"" +
           number(w) + "\" height=\"" + number(h) + "\" fill=\"" + fill + "\"/>";
}

// y is the text's baseline, not its top; the anchor says which point of the text x fixes.
std::string text(double x, double y, const char* anchor, const std::string& label) {
    return "<text x=\"" + number(x) + "\" y=\"" + number(y) + "\" text-anchor=\"" + anchor +
           "\" fill=\"currentColor\">" + escaped(label) + "</text>";
}

// A text's width, roughly: the stand-in font's average letter.
double textWidth(const char* label, int fontPixels) {
    std::size_t letters = 0;
    // Counts UTF-8 characters by skipping continuation bytes (10xxxxxx): "für" has four bytes but
    // three letters, 20.16 wide at 12 pixels.
    for (const char* c = label; *c; ++c) letters += (static_cast<unsigned char>(*c) & 0xC0) != 0x80;
    return 0.56 * fontPixels * static_cast<double>(letters);
}

bool same(form::Rgb a, form::Rgb b) { return a.red == b.red && a.green == b.green && a.blue == b.blue; }

// One band: a step in one colour, or a gradient between its ends' colours.
std::string band(const Band& b, std::size_t index, double from, double to) {
    // SVG allows no negative width, so a band whose ends map in reverse shrinks to nothing.
    const double width = std::max(0.0, to - from);
    if (same(b.fromColour, b.toColour)) return rect(from, barTop, width, barHeight, rgb(b.fromColour), "band");
    // The index keeps each gradient's id distinct, since the rectangle finds its gradient by it.
    // Offsets 0 and 1 fall on that rectangle's own edges.
    const std::string id = "legend-band-" + std::to_string(index);
    return "<linearGradient id=\"" + id + "\"><stop offset=\"0\" stop-color=\"" + rgb(b.fromColour) +
           "\"/><stop offset=\"1\" stop-color=\"" + rgb(b.toColour) + "\"/></linearGradient>" +
           rect(from, barTop, width, barHeight, "url(#" + id + ")", "band");
}

// Must add up the same steps as the swatch loop in legendSvg, or the swatches miss the space kept
// for them.
double specialsWidth(const Legend& legend, int fontPixels) {
    double width = 0;
    for (const Swatch& s : legend.specials) width += swatchSize + gap + textWidth(s.name, fontPixels) + 2 * gap;
    return width;
}

}  // namespace

std::string legendSvg(const Legend& legend, int width, int fontPixels) {
    const double specials = specialsWidth(legend, fontPixels);
    // With width 600 and no specials the bar runs from 8 to 584; in a narrow strip it keeps at
    // least 40.
    const double left = edge, right = std::max(left + 40, width - specials - 2 * edge);
    std::string out;
    if (!legend.bands.empty()) {
        for (std::size_t i = 0; i < legend.bands.size(); ++i) {
            const Band& b = legend.bands[i];
            out += band(b, i, legend.position(b.from, left, right), legend.position(b.to, left, right));
        }
        // Follows the bands so that its outline is painted over them.
        out += "<rect class=\"frame\" x=\"" + number(left) + "\" y=\"" + number(barTop) + "\" width=\"" +
               number(right - left) + "\" height=\"" + number(barHeight) +
               "\" fill=\"none\" stroke=\"currentColor\" stroke-width=\"1\"/>";
    }
    // At 12 pixels the labels' baseline is 6 + 18 + 4 + 12 + 1 = 41.
    const double labelLine = barTop + barHeight + tickLength + fontPixels + 1;
    for (const form::chart::TickMark& tick : legend.ticks) {
        const double x = legend.position(tick.value, left, right);
        out += "<line class=\"tick\" x1=\"" + number(x) + "\" y1=\"" + number(barTop + barHeight) + "\" x2=\"" +
               number(x) + "\" y2=\"" + number(barTop + barHeight + tickLength) + "\" stroke=\"currentColor\"/>";
        out += text(x, labelLine, "middle", tick.label);
    }
    double x = width - specials - edge;
    // Centres the swatch on the bar's height: 6 + (18 - 14) / 2 = 8.
    const double swatchTop = barTop + (barHeight - swatchSize) / 2;
    for (const Swatch& s : legend.specials) {
        out += "<rect class=\"special\" x=\"" + number(x) + "\" y=\"" + number(swatchTop) + "\" width=\"" +
               number(swatchSize) + "\" height=\"" + number(swatchSize) + "\" fill=\"" + rgb(s.colour) +
               "\" stroke=\"currentColor\"/>";
        out += text(x + swatchSize + gap, swatchTop + swatchSize - 2, "start", s.name);
        x += swatchSize + gap + textWidth(s.name, fontPixels) + 2 * gap;
    }
    return out;
}

}  // namespace web

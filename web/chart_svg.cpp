/*
 * Turns a finished chart geometry into one string of SVG elements. The small helpers format
 * numbers, colours and single shapes; the draw functions append their output to a shared string,
 * and chartSvg fixes the sequence. SVG paints later elements over earlier ones, so the order of
 * the appends decides what stays visible.
 */
#include "web/chart_svg.h"

#include <cstdio>
#include <string_view>
#include <vector>

#include "web/markup.h"

namespace web {
// Named rather than anonymous, so that the page's build can tell the
// program's asynchronous entry points these never wait (asyncify_remove.json).
namespace svg {

using namespace form::chart;

// A coordinate to a hundredth of a pixel, without trailing zeros.
std::string number(double value) {
    char text[32];
    // Two decimals are always written, so the trimming below stops at the point at the latest and
    // keeps zeros before it: 12.50 gives "12.5" and 100.00 gives "100".
    int size = std::snprintf(text, sizeof text, "%.2f", value);
    while (size > 0 && text[size - 1] == '0') --size;
    if (size > 0 && text[size - 1] == '.') --size;
    std::string_view shown(text, static_cast<std::size_t>(size));
    // A tiny negative value such as -0.001 is rounded to "-0.00" and trimmed to "-0", so the sign
    // is dropped here.
    return shown == "-0" ? "0" : std::string(shown);
}

std::string colour(form::Rgb c) {
    char text[8];
    // The masks hold each channel to two digits, so the seven characters and the closing null fill
    // the buffer exactly: 255, 128, 0 gives "#ff8000".
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.red & 0xff, c.green & 0xff, c.blue & 0xff);
    return text;
}

std::string numbers(std::string_view first, double a, std::string_view second, double b) {
    return attribute(first, number(a)) + attribute(second, number(b));
}

// paint is appended as it stands, so it must be ready-made attributes beginning with a space.
std::string rect(const char* kind, const Box& box, std::string_view paint) {
    return "<rect class=\"" + std::string(kind) + "\"" + numbers("x", box.left, "y", box.top) +
           numbers("width", box.width, "height", box.height) + std::string(paint) + "/>";
}

std::string points(const std::vector<Point>& all) {
    std::string out;
    // An estimate only: "123.45,678.90" and a separating space take 14 characters, and longer
    // points just make the string grow.
    out.reserve(all.size() * 14);
    for (const Point& p : all) {
        if (!out.empty()) out += ' ';
        out += number(p.x) + ',' + number(p.y);
    }
    return out;
}

std::string segment(const char* kind, const Point& from, const Point& to, const std::string& stroke, double width) {
    return "<line class=\"" + std::string(kind) + "\"" + numbers("x1", from.x, "y1", from.y) +
           numbers("x2", to.x, "y2", to.y) + attribute("stroke", stroke) + attribute("stroke-width", number(width)) +
           "/>";
}

// Indexed by the numeric value of a text's align, so the order here must match that enumeration.
constexpr const char* anchors[] = {"start", "middle", "end"};

std::string text(const char* kind, const Text& t) {
    // An empty text yields no element, so callers can pass ticks and captions without checking
    // them.
    if (t.text.empty()) return {};
    return "<text class=\"" + std::string(kind) + "\"" + numbers("x", t.anchor.x, "y", t.anchor.y) +
           attribute("text-anchor", anchors[static_cast<int>(t.align)]) + " dominant-baseline=\"central\"" +
           attribute("fill", colour(t.colour)) + ">" + escaped(t.text) + "</text>";
}

void drawData(std::string& out, const Plot& plot, const Chart& chart) {
    for (const Segment& s : plot.grid) out += segment("grid", s.from, s.to, colour(chart.gridColour), 1);
    for (const Band& band : plot.bands) {
        for (const auto& polygon : band.polygons) {
            out += "<polygon class=\"band\"" + attribute("points", points(polygon)) +
                   attribute("fill", colour(band.colour)) + "/>";
        }
    }
    for (const Line& line : plot.lines) {
        const std::string stroke = colour(line.colour);
        for (const auto& run : line.runs) {
            out += "<polyline class=\"line\"" + attribute("points", points(run)) + " fill=\"none\"" +
                   attribute("stroke", stroke) + attribute("stroke-width", number(chart.lineWidth)) +
                   " stroke-linejoin=\"round\"/>";
        }
        // Markers follow their own line's runs but precede the next line, so they cover their own
        // line and a later line can cover them.
        for (const Point& p : line.markers) {
            out += "<circle class=\"marker\"" + numbers("cx", p.x, "cy", p.y) +
                   attribute("r", number(chart.markerRadius)) + attribute("fill", stroke) + "/>";
        }
    }
    // The border comes last and unfilled, so it stays visible over data that reaches the plot's
    // edge without hiding the data inside.
    out += rect("border", plot.frame, " fill=\"none\"" + attribute("stroke", colour(chart.frameColour)));
}

void drawTexts(std::string& out, const Plot& plot) {
    for (const Axis* axis : {&plot.x, &plot.left, &plot.right}) {
        for (const Tick& tick : axis->ticks) out += text("label", tick.label);
        out += text("caption", axis->caption);
    }
}

void drawLegend(std::string& out, const Chart& chart) {
    for (const LegendEntry& entry : chart.legend) {
        const std::string paint = colour(entry.colour);
        if (entry.band) {
            out += rect("legend-key", entry.key, attribute("fill", paint));
        } else {
            // A line's key is a stroke through the middle of its box: top 10 and height 12 put it
            // at 16.
            const double middle = entry.key.top + entry.key.height / 2;
            out += segment("legend-key", {entry.key.left, middle}, {entry.key.right(), middle}, paint, chart.lineWidth);
        }
        out += text("legend-text", entry.text);
    }
}

}  // namespace svg

std::string chartSvg(const form::chart::Chart& chart, const form::chart::Box& area) {
    using namespace svg;
    std::string out = rect("background", area, attribute("fill", colour(chart.background)));
    for (const Plot* plot : {&chart.damage, &chart.hits}) {
        out += rect("frame", plot->frame, attribute("fill", colour(chart.plotBackground)));
        drawData(out, *plot, chart);
    }
    // A second pass, after both plots' filled frames and data, so that neither plot can paint over
    // the other's labels.
    for (const Plot* plot : {&chart.damage, &chart.hits}) drawTexts(out, *plot);
    out += text("caption", chart.xCaption);
    drawLegend(out, chart);
    return out;
}

}  // namespace web

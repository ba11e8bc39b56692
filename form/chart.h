#pragma once
// The series window's chart as geometry, computed once for a plotting
// rectangle, so that each front-end only draws what it says (QPainter, GDI,
// SVG) and all three show the same chart.
//
// Two plots stacked over the same x axis (the varied value), each with a
// left axis and, where a column is plotted on it, a right axis of its own;
// in them the columns the input lists, as lines and bands. A row
// without a value in a column leaves a gap there: the line and the band
// break. Above both plots a legend. Text sizes come from an estimate of text
// width, so no toolkit measures anything.
//
// Coordinates are pixels as doubles, x to the right, y down, in the same
// space as the rectangle given; `Input::fontPixels` is the window font's
// pixel height in that space (scaled with the screen as the rectangle is).
// Every text is one line in the window's font, not bold. Drawing order: the
// rectangle filled with `Chart::background`, each plot's frame filled with
// `Chart::plotBackground`, its grid (1 pixel, `gridColour`), its bands, its
// lines (`lineWidth`) with their markers (`markerRadius`), the frame's
// border (1 pixel, `frameColour`), then all texts and the legend.
#include <optional>
#include <string>
#include <vector>

#include "form/layout.h"
#include "rtl/decimal_separator.h"

namespace form::chart {

struct Point {
    double x, y;
    bool operator==(const Point&) const = default;
};

struct Box {
    double left, top, width, height;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
};

struct Segment {
    Point from, to;
};

// How a text stands at its anchor: its left edge, its centre or its right
// edge at anchor.x; its line's vertical middle at anchor.y (one line of the
// font's pixel height; Qt's AlignVCenter, GDI's DT_VCENTER | DT_SINGLELINE,
// SVG's dominant-baseline "central").
enum class Align { Left, Centre, Right };

struct Text {
    std::string text;  // UTF-8
    Point anchor;
    Align align;
    Rgb colour;
};

// A tick at a round value: its pixel position along the axis (x for the x
// axis, y for the others) and its label beside the frame.
struct Tick {
    double value;
    double position;
    Text label;
};

struct Axis {
    std::vector<Tick> ticks;
    Text caption;  // empty text for an axis without one
};

// A column's line: runs of two or more rows without a gap as polylines, and
// a row standing alone between gaps as a marker (a filled circle).
struct Line {
    Rgb colour;
    std::vector<std::vector<Point>> runs;
    std::vector<Point> markers;
};

// A band between two columns: one closed polygon per run of rows where both
// have a value (the upper edge left to right, then the lower edge back); a
// row standing alone gives a bar as wide as a marker.
struct Band {
    Rgb colour;
    std::vector<std::vector<Point>> polygons;
};

struct Plot {
    Box frame;
    Axis x;      // labels below the frame
    Axis left;   // labels left of the frame, its caption above the frame's left end
    Axis right;  // no ticks where the plot has no right axis; caption above the frame's right end
    std::vector<Segment> grid;  // across the frame at the x and left ticks
    std::vector<Band> bands;
    std::vector<Line> lines;
};

// A legend entry: its key (a short line, or a filled box for a band) and its
// text right of it.
struct LegendEntry {
    Rgb colour;
    bool band;
    Box key;  // a line runs across the key's vertical middle
    Text text;
};

struct Chart {
    Plot damage;  // above
    Plot hits;    // below
    std::vector<LegendEntry> legend;
    Text xCaption;  // below the lower plot's x labels
    double lineWidth;
    double markerRadius;
    Rgb background, plotBackground, gridColour, frameColour;
};

enum class PlotSide { Upper, Lower };  // Chart::damage, Chart::hits
enum class AxisSide { Left, Right };
// A column drawn as a line, or as the upper or lower edge of a band: each
// BandHigh pairs with the next BandLow of its plot, in the BandHigh's colour.
enum class Style { Line, BandHigh, BandLow };

// A plotted column: per row its value, none where the table's cell holds no
// number (a column shorter than `Input::x` has none in the missing rows).
struct Plotted {
    std::vector<std::optional<double>> values;
    Style style = Style::Line;
    PlotSide plot = PlotSide::Upper;
    AxisSide axis = AxisSide::Left;
    Rgb colour = {0, 0, 0};
    std::string legend;         // none for an empty text (a band's lower edge)
    bool wholeNumbers = false;  // its axis steps by whole numbers
};

// A vertical axis's caption, above that end of its plot's frame.
struct AxisCaption {
    PlotSide plot;
    AxisSide axis;
    std::string text;
    Rgb colour;
};

// What the chart shows: per row the varied value, and the plotted columns.
// The legend lists the upper plot's columns first, each plot's in the order
// given; a right axis has ticks where a column is plotted on it.
struct Input {
    std::vector<double> x;
    std::vector<Plotted> plotted;
    std::vector<AxisCaption> axisCaptions;
    std::string xCaption;  // the varied field's caption
    rtl::Separator separator = U'.';
    double fontPixels = 11;
};

// The chart for the rows in `area`. Not-a-number and infinite values count
// as gaps. A plot without any value still has its frame and axes.
Chart layoutChart(const Input& input, Box area);

}  // namespace form::chart

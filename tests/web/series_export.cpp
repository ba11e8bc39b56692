// Writes what the series page shows as JSON on standard output, for the
// page's browser tests and its benchmark, computed by the core itself:
//   series_export description
//       the series window's properties, controls, tab stops, choices and Alt
//       letters;
//   series_export series WIDTH HEIGHT SEPARATOR FIELD VON BIS SCHRITT [NAME=TEXT...] [ticked]
//       for a client area of that size (design pixels), the decimal
//       separator ("," or "."), the field varied (its control name) over the
//       range, the other inputs' texts by control name: the table's and the
//       chart's regions, the header row, every row's cells, the tab-separated
//       text, the CSV (with its byte-order mark), the notice or failure, and
//       the chart's geometry for the chart's region.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "calc/series.h"
#include "calc/series_chart.h"
#include "calc/series_table.h"
#include "form/chart.h"
#include "form/series_window.h"
#include "rtl/failure.h"
#include "tests/web/json_text.h"

namespace {

namespace series = form::series;
using namespace form::chart;

// Seventeen significant digits let a reader get back exactly the same double, at the price of long
// texts: 0.1 becomes 0.10000000000000001. Even the longest finite value, with sign and exponent,
// fits the buffer.
std::string number(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// Joins what write returns for each item into a JSON array; no items give "[]". Write must return
// a std::string holding finished JSON, because the separator before it is a plain char pointer
// that cannot be added to another one.
template <class Items, class Write>
std::string list(const Items& items, Write write) {
    std::string out = "[";
    // The opening bracket alone has size 1, so a longer text means an item stands before this one
    // and needs a comma.
    for (const auto& item : items) out += (out.size() > 1 ? ", " : "") + write(item);
    return out + "]";
}

std::string rect(const form::Rect& r) {
    return "{\"left\": " + std::to_string(r.left) + ", \"top\": " + std::to_string(r.top) + ", \"width\": " +
           std::to_string(r.width) + ", \"height\": " + std::to_string(r.height) + "}";
}

// Indexed by the enumerator's value, so the names must stay in the order of form::Kind, and a new
// kind needs its name at the same position.
const char* kindName(form::Kind kind) {
    constexpr const char* names[] = {"label", "edit", "button", "checkbox", "dropdown", "table", "chart"};
    return names[static_cast<int>(kind)];
}

// Reads the window's description alone, so no window has to be opened. The strings made inside
// each printf call live until that call ends, which keeps their c_str pointers valid.
void writeDescription() {
    const form::Window& d = form::seriesWindow;
    const form::WindowProperties& w = d.properties;
    std::printf("{\n\"window\": {\"name\": %s, \"title\": %s, \"clientWidth\": %d, \"clientHeight\": %d, "
                "\"minimumWidth\": %d, \"minimumHeight\": %d, \"background\": [%d, %d, %d], \"fontPixels\": %d, "
                "\"enterButton\": %s},\n",
                quoted(w.name).c_str(), quoted(w.title).c_str(), w.clientWidth, w.clientHeight, w.minimumWidth,
                w.minimumHeight, w.background.red, w.background.green, w.background.blue, w.fontPixels,
                quoted(d.enterButton).c_str());
    std::printf("\"controls\": %s,\n", list(d.controls, [](const form::Control& c) {
        // A control without a label gives a null pointer here, and a caption without an Alt letter
        // gives a zero character below; both are written as JSON null rather than as empty
        // strings.
        const form::Control* label = form::labelAbove(form::seriesWindow, c);
        const char letter = form::accelerator(c.caption);
        return "{\"name\": " + quoted(c.name) + ", \"kind\": \"" + kindName(c.kind) + "\", \"left\": " +
               std::to_string(c.left) + ", \"top\": " + std::to_string(c.top) + ", \"width\": " +
               std::to_string(c.width) + ", \"height\": " + std::to_string(c.height) + ", \"caption\": " +
               quoted(c.caption) + ", \"tabOrder\": " + std::to_string(c.tabOrder) + ", \"label\": " +
               (label ? quoted(label->name) : "null") + ", \"accelerator\": " +
               (letter ? quoted(std::string(1, letter)) : "null") + "}";
    }).c_str());
    std::printf("\"tabStops\": %s,\n",
                list(form::tabStops(d), [](const form::Control* c) { return quoted(c->name); }).c_str());
    std::printf("\"choices\": %s,\n\"startingChoice\": %zu\n}\n", list(series::choices, [](const series::Choice& c) {
        return "{\"field\": " + quoted(c.field) + ", \"caption\": " + quoted(c.caption) + "}";
    }).c_str(), series::startingChoice);
}

std::string point(const Point& p) { return "[" + number(p.x) + ", " + number(p.y) + "]"; }
// Also serves as the writer for lists of point lists, such as a band's polygons and a line's runs,
// which come out as arrays nested three deep.
std::string points(const std::vector<Point>& all) { return list(all, point); }
std::string box(const Box& b) {
    return "[" + number(b.left) + ", " + number(b.top) + ", " + number(b.width) + ", " + number(b.height) + "]";
}
std::string colour(const form::Rgb& c) {
    return "[" + std::to_string(c.red) + ", " + std::to_string(c.green) + ", " + std::to_string(c.blue) + "]";
}
// The align names are picked by the enumerator's value, so their order must follow that of the
// align type.
std::string text(const Text& t) {
    constexpr const char* aligns[] = {"start", "middle", "end"};
    return "{\"text\": " + quoted(t.text) + ", \"anchor\": " + point(t.anchor) + ", \"align\": \"" +
           aligns[static_cast<int>(t.align)] + "\", \"colour\": " + colour(t.colour) + "}";
}
// Of each tick only the label is written; its anchor tells where it stands. The grid's segments
// are written separately by plot.
std::string axis(const Axis& a) {
    return "{\"ticks\": " + list(a.ticks, [](const Tick& t) { return text(t.label); }) + ", \"caption\": " +
           text(a.caption) + "}";
}
std::string plot(const Plot& p) {
    return "{\"frame\": " + box(p.frame) + ", \"x\": " + axis(p.x) + ", \"left\": " + axis(p.left) +
           ", \"right\": " + axis(p.right) + ", \"grid\": " +
           list(p.grid, [](const Segment& s) { return "[" + point(s.from) + ", " + point(s.to) + "]"; }) +
           ", \"bands\": " +
           list(p.bands, [](const Band& b) { return "{\"colour\": " + colour(b.colour) + ", \"polygons\": " +
                                                    list(b.polygons, points) + "}"; }) +
           ", \"lines\": " + list(p.lines, [](const Line& l) {
               return "{\"colour\": " + colour(l.colour) + ", \"runs\": " + list(l.runs, points) +
                      ", \"markers\": " + points(l.markers) + "}";
           }) + "}";
}
// The two plots are written alike, while legend, x caption, line width and marker radius appear
// once for the whole chart.
std::string chart(const Chart& c) {
    return "{\"damage\": " + plot(c.damage) + ",\n\"hits\": " + plot(c.hits) + ",\n\"legend\": " +
           list(c.legend, [](const LegendEntry& e) {
               return "{\"colour\": " + colour(e.colour) + ", \"band\": " + (e.band ? "true" : "false") +
                      ", \"key\": " + box(e.key) + ", \"text\": " + text(e.text) + "}";
           }) + ",\n\"xCaption\": " + text(c.xCaption) + ", \"lineWidth\": " + number(c.lineWidth) +
           ", \"markerRadius\": " + number(c.markerRadius) + "}";
}

// Returns only for a known input field; any other name ends the process with status 2. writeSeries
// looks up all names before its first output, so standard output is still empty then.
calc::Field inputNamed(std::string_view name) {
    for (const calc::Field field : calc::inputFields) {
        if (calc::fieldName(field) == name) return field;
    }
    // The name may be a piece of a longer argument without a terminator of its own, hence the
    // explicit length.
    std::fprintf(stderr, "series_export: no input field %.*s\n", static_cast<int>(name.size()), name.data());
    std::exit(2);
}

std::string cells(const calc::SeriesTableRow& row) { return list(row, [](const std::string& c) { return quoted(c); }); }

// Relies on main having checked that argv[2] to argv[8] exist.
int writeSeries(int argc, char** argv) {
    const int width = std::atoi(argv[2]), height = std::atoi(argv[3]);
    // Only the first character counts, and anything but a comma selects the point.
    const rtl::Separator separator = argv[4][0] == ',' ? U',' : U'.';
    // Inputs not named on the command line keep these starting texts.
    calc::SeriesInputs in = calc::startingInputs(separator);
    in.varied = inputNamed(argv[5]);
    in.from = argv[6];
    in.to = argv[7];
    in.step = argv[8];
    for (int i = 9; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const std::size_t equals = argument.find('=');
        // An argument is split at its first equals sign, so NAME=a=b sets the text "a=b". When a
        // name is repeated the last text wins, and an argument that is neither "ticked" nor a pair
        // is ignored.
        if (argument == "ticked") {
            in.elementResistanceTicked = true;
        } else if (equals != argument.npos) {
            in.text(inputNamed(argument.substr(0, equals))) = std::string(argument.substr(equals + 1));
        }
    }
    const series::Regions regions = series::regions(width, height);
    std::string failure;
    calc::Series computed;
    // When the computation throws, the assignment never happens and computed stays as
    // default-constructed. The whole document is still written from it, with the message under
    // "failure" and exit status 0.
    try {
        computed = calc::computeSeries(in);
    } catch (const rtl::Failure& f) {
        failure = f.text();
    }
    std::printf("{\n\"regions\": {\"table\": %s, \"chart\": %s},\n", rect(regions.table).c_str(),
                rect(regions.chart).c_str());
    std::printf("\"notice\": %s,\n\"failure\": %s,\n", computed.notice ? quoted(*computed.notice).c_str() : "null",
                failure.empty() ? "null" : quoted(failure).c_str());
    std::printf("\"header\": %s,\n", cells(calc::seriesHeader(computed.varied)).c_str());
    std::printf("\"rows\": %s,\n",
                list(computed.rows, [](const calc::SeriesRow& r) { return cells(calc::seriesCells(r)); }).c_str());
    std::printf("\"tabText\": %s,\n", quoted(calc::seriesTabText(computed)).c_str());
    // The byte-order mark ends up inside the JSON string, since quoted passes bytes from 0x20 up
    // through, escaping only quotes and backslashes.
    std::printf("\"csv\": %s,\n",
                quoted(calc::seriesCsv(computed, calc::ByteOrderMark::with)).c_str());
    // The area starts at 0, 0, so the chart's coordinates count from the region's own corner; add
    // the region's left and top to place them in the client area.
    const Box area{0, 0, static_cast<double>(regions.chart.width), static_cast<double>(regions.chart.height)};
    std::printf("\"chart\": %s\n}\n",
                chart(layoutChart(calc::seriesChartInput(computed, form::seriesWindow.properties.fontPixels), area))
                    .c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view mode = argc > 1 ? argv[1] : "";
    if (mode == "description" && argc == 2) {
        writeDescription();
        return 0;
    }
    // Nine counts the program's name, the mode and the seven required values from WIDTH to
    // SCHRITT; optional arguments start at index 9.
    if (mode == "series" && argc >= 9) return writeSeries(argc, argv);
    std::fprintf(stderr, "usage: series_export description | series WIDTH HEIGHT SEPARATOR FIELD VON BIS SCHRITT "
                         "[NAME=TEXT...] [ticked]\n");
    return 2;
}

// Writes what the Kreuztabelle's page shows as JSON on standard output, for
// the page's browser tests and its benchmark, computed by the core itself:
//   grid_export description
//       the window's properties, controls, tab stops, Alt letters, its Enter
//       button and copy key, the drop-downs' choices, the saved file's name;
//   grid_export region WIDTH HEIGHT
//       the grid's and the legend's regions for a client size;
//   grid_export grid SEPARATOR [NAME=TEXT...] [ticked] [forced]
//       the grid computed with the decimal separator ("," or "."), the
//       fields' texts by control name (the starting texts elsewhere; the
//       drop-downs DDZeilen, DDSpalten and DDErgebnis by a field's control
//       name), the check box, the colours with or without forced colours:
//       the corner, the headers, each cell's text and hint, each cell's
//       colours, the legend's tick labels and special colours' names, the
//       tab-separated text, the CSV (with its byte-order mark) and a notice.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "calc/grid.h"
#include "calc/grid_colours.h"
#include "calc/grid_handlers.h"
#include "form/grid_window.h"
#include "tests/web/json_text.h"

namespace {

namespace grid = form::grid;

template <class Items, class Write>
std::string list(const Items& items, Write write) {
    std::string out = "[";
    for (const auto& item : items) out += (out.size() > 1 ? ", " : "") + write(item);
    return out + "]";
}

std::string text(const std::string& t) { return ::quoted(t); }

std::string rect(const form::Rect& r) {
    return "{\"left\": " + std::to_string(r.left) + ", \"top\": " + std::to_string(r.top) + ", \"width\": " +
           std::to_string(r.width) + ", \"height\": " + std::to_string(r.height) + "}";
}

std::string rgb(form::Rgb c) {
    return "[" + std::to_string(c.red) + ", " + std::to_string(c.green) + ", " + std::to_string(c.blue) + "]";
}

const char* kindName(form::Kind kind) {
    constexpr const char* names[] = {"label", "edit", "button", "checkbox", "dropdown", "table", "chart"};
    return names[static_cast<int>(kind)];
}

void writeDescription() {
    const form::Window& d = form::gridWindow;
    const form::WindowProperties& w = d.properties;
    std::printf("{\n\"window\": {\"name\": %s, \"title\": %s, \"clientWidth\": %d, \"clientHeight\": %d, "
                "\"minimumWidth\": %d, \"minimumHeight\": %d, \"enterButton\": %s},\n",
                ::quoted(w.name).c_str(), ::quoted(w.title).c_str(), w.clientWidth, w.clientHeight, w.minimumWidth,
                w.minimumHeight, ::quoted(d.enterButton).c_str());
    std::printf("\"controls\": %s,\n", list(d.controls, [](const form::Control& c) {
        const form::Control* label = form::labelAbove(form::gridWindow, c);
        const char letter = form::accelerator(c.caption);
        return "{\"name\": " + ::quoted(c.name) + ", \"kind\": \"" + kindName(c.kind) + "\", \"left\": " +
               std::to_string(c.left) + ", \"top\": " + std::to_string(c.top) + ", \"width\": " +
               std::to_string(c.width) + ", \"height\": " + std::to_string(c.height) + ", \"caption\": " +
               ::quoted(c.caption) + ", \"label\": " + (label ? ::quoted(label->name) : "null") +
               ", \"accelerator\": " + (letter ? ::quoted(std::string(1, letter)) : "null") + "}";
    }).c_str());
    std::printf("\"tabStops\": %s,\n",
                list(form::tabStops(d), [](const form::Control* c) { return ::quoted(c->name); }).c_str());
    std::printf("\"copyKey\": {\"control\": %s, \"button\": %s},\n", ::quoted(d.copyKey->control).c_str(),
                ::quoted(d.copyKey->button).c_str());
    std::printf("\"dropDowns\": %s,\n", list(grid::dropDowns, [](const grid::DropDownChoices& dd) {
        return "{\"control\": " + ::quoted(dd.control) + ", \"starting\": " + std::to_string(dd.starting) +
               ", \"choices\": " + list(dd.choices, [](const grid::Choice& c) { return ::quoted(c.caption); }) + "}";
    }).c_str());
    std::printf("\"suggestedFileName\": %s\n}\n", ::quoted(grid::suggestedFileName).c_str());
}

int writeRegion(int width, int height) {
    const grid::Regions r = grid::regions(width, height);
    std::printf("{\"table\": %s, \"legend\": %s}\n", rect(r.table).c_str(), rect(r.legend).c_str());
    return 0;
}

calc::Field fieldNamed(std::string_view name) {
    for (std::size_t i = 0; i < calc::fieldNames.size(); ++i) {
        if (calc::fieldNames[i] == name) return static_cast<calc::Field>(i);
    }
    std::fprintf(stderr, "grid_export: no field %.*s\n", static_cast<int>(name.size()), name.data());
    std::exit(2);
}

// The inputs as the window reads them: its starting texts, then those given.
calc::GridInputs givenInputs(int argc, char** argv, rtl::Separator separator) {
    calc::GridInputs inputs = calc::startingGridInputs(separator);
    inputs.rows = {"0", "100", "10"};
    inputs.columns = inputs.rows;
    for (int i = 3; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const std::size_t equals = argument.find('=');
        if (argument == "ticked") inputs.matchup.elementResistanceTicked = true;
        if (equals == argument.npos) continue;
        const std::string_view name = argument.substr(0, equals);
        const std::string value(argument.substr(equals + 1));
        if (name == "DDZeilen") inputs.rowField = fieldNamed(value);
        else if (name == "DDSpalten") inputs.columnField = fieldNamed(value);
        else if (name == "DDErgebnis") inputs.result = fieldNamed(value);
        else if (name == "EZeilenVon") inputs.rows.from = value;
        else if (name == "EZeilenBis") inputs.rows.to = value;
        else if (name == "EZeilenSchritt") inputs.rows.step = value;
        else if (name == "ESpaltenVon") inputs.columns.from = value;
        else if (name == "ESpaltenBis") inputs.columns.to = value;
        else if (name == "ESpaltenSchritt") inputs.columns.step = value;
        else inputs.matchup.text(fieldNamed(name)) = value;
    }
    return inputs;
}

int writeGrid(int argc, char** argv) {
    const rtl::Separator separator = argv[2][0] == ',' ? U',' : U'.';
    bool forced = false;
    for (int i = 3; i < argc; ++i) forced = forced || std::string_view(argv[i]) == "forced";
    const calc::Grid g = calc::computeGrid(givenInputs(argc, argv, separator));
    const form::heat::HeatMap colours = calc::gridColours(g, forced ? form::heat::Mode::forced : form::heat::Mode::colours);
    std::printf("{\n\"corner\": %s,\n\"rowHeaders\": %s,\n\"columnHeaders\": %s,\n", ::quoted(calc::gridCorner(g)).c_str(),
                list(g.rowHeaders, text).c_str(), list(g.columnHeaders, text).c_str());
    std::printf("\"cells\": %s,\n", list(g.cells, [](const calc::GridCell& c) {
        return "{\"text\": " + ::quoted(c.text) + ", \"hint\": " + ::quoted(c.hint) + "}";
    }).c_str());
    std::printf("\"colours\": %s,\n", list(colours.cells, [](const form::heat::CellColours& c) {
        return "{\"painted\": " + std::string(c.painted ? "true" : "false") + ", \"background\": " + rgb(c.background) +
               ", \"text\": " + rgb(c.text) + "}";
    }).c_str());
    std::printf("\"ticks\": %s,\n\"specials\": %s,\n\"bands\": %zu,\n",
                list(colours.legend.ticks, [](const form::chart::TickMark& t) { return ::quoted(t.label); }).c_str(),
                list(colours.legend.specials, [](const form::heat::Swatch& s) { return ::quoted(s.name); }).c_str(),
                colours.legend.bands.size());
    std::printf("\"tabText\": %s,\n\"csv\": %s,\n\"notice\": %s\n}\n", ::quoted(calc::gridTabText(g)).c_str(),
                ::quoted(calc::gridCsv(g, calc::ByteOrderMark::with)).c_str(),
                g.notice ? ::quoted(*g.notice).c_str() : "null");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view what = argc > 1 ? argv[1] : "";
    if (what == "description" && argc == 2) {
        writeDescription();
        return 0;
    }
    if (what == "region" && argc == 4) return writeRegion(std::atoi(argv[2]), std::atoi(argv[3]));
    if (what == "grid" && argc >= 3) return writeGrid(argc, argv);
    std::fprintf(stderr, "usage: grid_export description | region WIDTH HEIGHT | grid SEPARATOR [NAME=TEXT...] [ticked] [forced]\n");
    return 2;
}

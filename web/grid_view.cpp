#include "web/grid_view.h"

#include <algorithm>

#include <emscripten/val.h>

#include "web/dom.h"
#include "web/markup.h"

namespace web {
namespace {

using form::heat::CellColours;

std::string rgb(form::Rgb c) {
    return "rgb(" + std::to_string(c.red) + " " + std::to_string(c.green) + " " + std::to_string(c.blue) + ")";
}

// Its colours as an inline style; none for a cell the system colours.
std::string colourStyle(const CellColours& c) {
    if (!c.painted) return {};
    return " style=\"background-color:" + rgb(c.background) + ";color:" + rgb(c.text) + "\"";
}

std::string hinted(const std::string& hint) {
    if (hint.empty()) return {};
    return attribute("title", hint) + attribute("aria-description", hint);
}

void appendCell(std::string& out, const calc::GridCell& cell, const CellColours* colours) {
    out += "<td";
    if (colours) out += colourStyle(*colours);
    out += hinted(cell.hint) + ">" + escaped(cell.text) + "</td>";
}

std::size_t letters(const std::string& text) {
    std::size_t count = 0;
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// The letters of the widest cell or column header, and of the corner or
// the widest row header: every column is made as wide as the first, the
// headers' column as the second, so that the grid reads as a grid and the
// browser lays it out from its header row alone (web/grid.css).
struct Widths {
    std::size_t cell = 1, headers = 1;
};
Widths widths(const calc::Grid& grid) {
    Widths w;
    for (const std::string& header : grid.columnHeaders) w.cell = std::max(w.cell, letters(header));
    for (const calc::GridCell& cell : grid.cells) w.cell = std::max(w.cell, letters(cell.text));
    w.headers = letters(calc::gridCorner(grid));
    for (const std::string& header : grid.rowHeaders) w.headers = std::max(w.headers, letters(header));
    return w;
}

void setProperty(val style, const char* name, std::size_t value) {
    style.call<void>("setProperty", std::string(name), std::to_string(value));
}

}  // namespace

GridMarkup gridMarkup(const calc::Grid& grid, const form::heat::HeatMap& colours) {
    GridMarkup out;
    out.head = "<tr><th scope=\"col\" class=\"corner\">" + escaped(calc::gridCorner(grid)) + "</th>";
    for (const std::string& header : grid.columnHeaders) out.head += "<th scope=\"col\" class=\"number\">" + escaped(header) + "</th>";
    out.head += "</tr>";
    out.body.reserve(grid.cells.size() * 90);
    for (std::size_t r = 0; r < grid.rowCount(); ++r) {
        out.body += "<tr><th scope=\"row\" class=\"number\">" + escaped(grid.rowHeaders[r]) + "</th>";
        for (std::size_t c = 0; c < grid.columnCount(); ++c) {
            const std::size_t at = r * grid.columnCount() + c;
            appendCell(out.body, grid.cells[at], at < colours.cells.size() ? &colours.cells[at] : nullptr);
        }
        out.body += "</tr>";
    }
    return out;
}

void showGrid(const char* table, const calc::Grid& grid, const form::heat::HeatMap& colours) {
    const GridMarkup markup = gridMarkup(grid, colours);
    const val box = elementById(table);
    const val style = box.call<val>("querySelector", std::string("table"))["style"];
    const Widths w = widths(grid);
    setProperty(style, "--cell-letters", w.cell);
    setProperty(style, "--header-letters", w.headers);
    setProperty(style, "--columns", grid.columnCount());
    box.call<val>("querySelector", std::string("thead")).set("innerHTML", markup.head);
    box.call<val>("querySelector", std::string("tbody")).set("innerHTML", markup.body);
}

}  // namespace web

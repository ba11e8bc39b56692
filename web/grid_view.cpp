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

// The most letters of a cell or a column's header: every column is made as
// wide, so that the grid reads as a grid.
std::size_t widestCell(const calc::Grid& grid) {
    std::size_t widest = 1;
    for (const std::string& header : grid.columnHeaders) widest = std::max(widest, letters(header));
    for (const calc::GridCell& cell : grid.cells) widest = std::max(widest, letters(cell.text));
    return widest;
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
    box.call<val>("querySelector", std::string("table"))["style"].call<void>(
        "setProperty", std::string("--cell-letters"), std::to_string(widestCell(grid)));
    box.call<val>("querySelector", std::string("thead")).set("innerHTML", markup.head);
    box.call<val>("querySelector", std::string("tbody")).set("innerHTML", markup.body);
}

}  // namespace web

/*
 * Turns a grid's cells into numbers, unbeatable marks or blanks, kept in cell order, and has the
 * heat map rules colour them.
 */
#include "calc/grid_colours.h"

#include <string_view>
#include <vector>

#include "calc/inputs.h"

namespace calc {
namespace {

form::heat::CellValue heatValue(const GridCell& cell) {
    using Kind = form::heat::CellValue::Kind;
    if (cell.value) return {Kind::number, *cell.value};
    // Reached without a number, so the text decides; a failed cell and one left blank both count
    // as empty.
    return {cell.text == invincible ? Kind::unbeatable : Kind::empty};
}

}  // namespace

form::heat::HeatMap gridColours(const Grid& grid, form::heat::Mode mode) {
    std::vector<form::heat::CellValue> values;
    values.reserve(grid.cells.size());
    for (const GridCell& cell : grid.cells) values.push_back(heatValue(cell));
    form::heat::Request request;
    request.wholeSteps = grid.result == Field::ESchlaege;
    request.separator = grid.separator;
    request.mode = mode;
    return form::heat::heatMap(values, request);
}

}  // namespace calc

#pragma once
// The Kreuztabelle's grid on the page, in its table control's box (a table,
// web/markup.h): the corner and the column headers in the header row, each
// row's header first in its row, each cell's text on its colours, the
// numbers aligned to the right. The box scrolls; its style (web/grid.css)
// keeps the header row and the headers' column in view. A cell's hint is
// its tooltip and its accessible description; screen readers read each
// cell with its row's and its column's header (the table is an ARIA grid).
#include <string>

#include "calc/grid.h"
#include "form/heat_map.h"

namespace web {

// The header row and the rows, as markup for the table's head and body.
struct GridMarkup {
    std::string head, body;
};
GridMarkup gridMarkup(const calc::Grid& grid, const form::heat::HeatMap& colours);

// Shows the grid in the table control of that name.
void showGrid(const char* table, const calc::Grid& grid, const form::heat::HeatMap& colours);

}  // namespace web

#pragma once
// The series window "Werteverlauf" as HTML, written from its description
// (form/series_window.h): the window's elements when the page is built, and
// the table's rows whenever a series is shown.
#include <string>

#include "calc/series.h"

namespace web {

// The window filling the page: its title bar and client area holding the
// controls at their places (labels of the field below them, text fields,
// the drop-down with the nine fields' captions, buttons with their Alt
// letter underlined, the check box), the table with its header row for the
// starting choice and no rows, and the chart's empty drawing area; each
// element in the order of the tab stops, with its control's name as id.
std::string seriesWindowMarkup();

// The table's header row for a series varying `varied`.
std::string seriesHeaderMarkup(calc::Field varied);

// The table's rows, every cell's text shown literally, the numbers' cells
// marked for right alignment.
// Rows from `shown` on carry `hidden`: the page lays out only what can be
// seen and shows the rest as the table is scrolled to them.
std::string seriesRowsMarkup(const calc::Series& series, std::size_t shown);

}  // namespace web

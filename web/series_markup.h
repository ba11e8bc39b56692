#pragma once
// What the series window's page holds beyond its description
// (form/series_window.h): the drop-down's choices, the table's header row and
// rows, and where the table and the chart go as the window opens.
#include <cstddef>
#include <string>

#include "calc/series.h"
#include "web/markup.h"

namespace web {

// For the page's build: the drop-down with the nine fields' captions, the
// starting one chosen, the table headed for it, the table's and chart's
// regions of the client area's opening size.
PageContent seriesPageContent();

// The table's header row for a series varying `varied`.
std::string seriesHeaderMarkup(calc::Field varied);

// The table's rows, every cell's text shown literally, the numbers' cells
// marked for right alignment.
// Rows from `shown` on carry `hidden`: the page lays out only what can be
// seen and shows the rest as the table is scrolled to them.
std::string seriesRowsMarkup(const calc::Series& series, std::size_t shown);

}  // namespace web

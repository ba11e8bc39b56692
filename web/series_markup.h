#pragma once
// What the series window's page holds beyond its description
// (form/series_window.h): the drop-down's choices, the table's header row,
// and where the table and the chart go as the window opens.
#include "web/markup.h"

namespace web {

// For the page's build: the drop-down with the nine fields' captions, the
// starting one chosen, the table headed for it, the table's and chart's
// regions of the client area's opening size.
PageContent seriesPageContent();

}  // namespace web

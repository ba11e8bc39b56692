#pragma once
// A series as the chart's input (form/chart.h): each row's varied value and
// the plotted columns' values as the table shows them, named as its header
// names them, its tick labels with the separator the series was computed
// with.
#include "calc/series.h"
#include "form/chart.h"
#include "rtl/decimal_separator.h"

namespace calc {

form::chart::Input seriesChartInput(const Series& series, double fontPixels);

}  // namespace calc

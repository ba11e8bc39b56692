#pragma once
// The chart's geometry (form/chart.h) drawn as SVG: the elements inside an
// <svg> whose user space is the geometry's, in the geometry's drawing order.
// Each kind of element carries a class naming what it draws (background,
// frame, grid, band, line, marker, border, label, legend-key, legend-text).
#include <string>

#include "form/chart.h"

namespace web {

std::string chartSvg(const form::chart::Chart& chart, const form::chart::Box& area);

}  // namespace web

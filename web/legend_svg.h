#pragma once
// The Kreuztabelle's legend (form::heat::Legend) drawn as SVG in its strip
// below the grid: the bar of the scale's bands with its ticks and their
// labels, and on the right the special colours' swatches with their names.
#include <string>

#include "form/heat_map.h"

namespace web {

// The elements inside an <svg> whose user space is the strip's, `width`
// pixels wide, its text `fontPixels` high.
std::string legendSvg(const form::heat::Legend& legend, int width, int fontPixels);

}  // namespace web

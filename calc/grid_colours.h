#pragma once
// The Kreuztabelle's cells as the colour rules (form/heat_map.h) see them,
// and their colours: Schläge in whole steps, every other result on the
// smooth scale, the legend's ticks with the grid's separator.
#include "calc/grid.h"
#include "form/heat_map.h"

namespace calc {

form::heat::HeatMap gridColours(const Grid& grid, form::heat::Mode mode);

}  // namespace calc

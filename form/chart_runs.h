#pragma once
// A column's points split at its gaps: the line's runs and lone markers, and
// the band's polygons.
#include <optional>
#include <vector>

#include "form/chart.h"

namespace form::chart {

// One point per row, none where the row has no value.
using RowPoints = std::vector<std::optional<Point>>;

// Runs of two or more consecutive points as polylines, a point alone between
// gaps as a marker.
Line lineThrough(const RowPoints& points, Rgb colour);

// One polygon per run of rows where both edges have a point: the upper edge
// forward, the lower edge back. A row alone gives a bar `halfWidth` either
// side of it, kept within `left` and `right`.
Band bandBetween(const RowPoints& upper, const RowPoints& lower, double halfWidth, double left, double right,
                 Rgb colour);

}  // namespace form::chart

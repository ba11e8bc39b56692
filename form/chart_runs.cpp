/*
 * Splits a column's optional points at its gaps and builds what is drawn for each stretch without
 * one. Both builders pass a presence test to runsWhere, which hands back the runs in ascending row
 * order, and they dereference only points inside a run. No run is empty, so a length of one is the
 * only special case.
 */
#include "form/chart_runs.h"

#include <algorithm>

namespace form::chart {
namespace {

// The rows [begin, end) of each run of rows where `present` holds.
struct RowRun {
    std::size_t begin, end;
};

template <typename Present>
std::vector<RowRun> runsWhere(std::size_t rows, Present present) {
    std::vector<RowRun> runs;
    // The loop header has no increment because both paths through the body advance the row.
    for (std::size_t row = 0; row < rows;) {
        if (!present(row)) {
            ++row;
            continue;
        }
        const std::size_t begin = row;
        while (row < rows && present(row)) ++row;
        runs.push_back({begin, row});
    }
    return runs;
}

}  // namespace

Line lineThrough(const RowPoints& points, Rgb colour) {
    Line line = {colour, {}, {}};
    for (const RowRun run : runsWhere(points.size(), [&](std::size_t row) { return points[row].has_value(); })) {
        if (run.end - run.begin == 1) {
            line.markers.push_back(*points[run.begin]);
            continue;
        }
        std::vector<Point>& polyline = line.runs.emplace_back();
        polyline.reserve(run.end - run.begin);
        for (std::size_t row = run.begin; row < run.end; ++row) polyline.push_back(*points[row]);
    }
    return line;
}

Band bandBetween(const RowPoints& upper, const RowPoints& lower, double halfWidth, double left, double right,
                 Rgb colour) {
    Band band = {colour, {}};
    // Columns of unequal length are compared only over the rows they share, which keeps both
    // lookups in bounds.
    const std::size_t rows = std::min(upper.size(), lower.size());
    for (const RowRun run : runsWhere(rows, [&](std::size_t row) { return upper[row] && lower[row]; })) {
        std::vector<Point>& polygon = band.polygons.emplace_back();
        if (run.end - run.begin == 1) {
            const Point top = *upper[run.begin];
            const Point bottom = *lower[run.begin];
            const double from = std::max(left, top.x - halfWidth);
            const double to = std::min(right, top.x + halfWidth);
            polygon = {{from, top.y}, {to, top.y}, {to, bottom.y}, {from, bottom.y}};
            continue;
        }
        polygon.reserve(2 * (run.end - run.begin));
        for (std::size_t row = run.begin; row < run.end; ++row) polygon.push_back(*upper[row]);
        // The test compares before decrementing, so the unsigned row can count down to 0: the run
        // [2, 5) visits 4, 3, 2.
        for (std::size_t row = run.end; row-- > run.begin;) polygon.push_back(*lower[row]);
    }
    return band;
}

}  // namespace form::chart

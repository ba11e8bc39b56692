/*
 * Copies a computed series into the chart's input, column by column. The x values and each plotted
 * column get one entry per row, in row order, so they match by position; a series without rows
 * still yields its columns, legends and captions.
 */
#include "calc/series_chart.h"

#include "calc/series_columns.h"
#include "calc/series_table.h"

namespace calc {
namespace {

std::string legendOf(const SeriesColumn& column) {
    // Tests the pointer, not the text: an empty legend, as ENSchaden has, stays empty instead of
    // falling back to the caption.
    return column.chart.legend ? column.chart.legend : fieldCaption(column.field) + column.chart.unit;
}

form::chart::Plotted plottedOf(const Series& series, std::size_t index) {
    const SeriesColumn& column = seriesColumnTable[index];
    const Drawn& drawn = column.chart;
    form::chart::Plotted plotted{{}, drawn.style, drawn.plot, drawn.axis, drawn.colour, legendOf(column),
                                 drawn.wholeNumbers};
    plotted.values.reserve(series.rows.size());
    // An empty value is passed on too; skipping it would shift later values against x.
    for (const SeriesRow& row : series.rows) plotted.values.push_back(row.values[index]);
    return plotted;
}

}  // namespace

form::chart::Input seriesChartInput(const Series& series, double fontPixels) {
    form::chart::Input input;
    input.x.reserve(series.rows.size());
    for (const SeriesRow& row : series.rows) input.x.push_back(row.variedValue);
    input.axisCaptions.push_back({PlotSide::Upper, AxisSide::Left, damageAxisCaption, colours::text});
    for (std::size_t c = 0; c < seriesColumnTable.size(); ++c) {
        const SeriesColumn& column = seriesColumnTable[c];
        if (!column.chart.drawn) continue;
        input.plotted.push_back(plottedOf(series, c));
        if (column.chart.namesAxis) {
            // Needs the column already pushed, since the caption is taken from the last plotted
            // legend.
            input.axisCaptions.push_back(
                {column.chart.plot, column.chart.axis, input.plotted.back().legend, column.chart.colour});
        }
    }
    input.xCaption = fieldCaption(series.varied);
    input.separator = series.separator;
    input.fontPixels = fontPixels;
    return input;
}

}  // namespace calc

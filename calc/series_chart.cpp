#include "calc/series_chart.h"

#include <algorithm>
#include <iterator>

#include "calc/series_table.h"

namespace calc {
namespace {

std::size_t columnOf(Field field) {
    const auto* column = std::find(seriesColumns.begin(), seriesColumns.end(), field);
    return static_cast<std::size_t>(std::distance(seriesColumns.begin(), column));
}

}  // namespace

form::chart::Input seriesChartInput(const Series& series, rtl::Separator separator, double fontPixels) {
    struct Plotted {
        Field field;
        std::vector<std::optional<double>> form::chart::Input::*values;
    };
    static constexpr Plotted plotted[] = {
        {Field::ESchaden, &form::chart::Input::pureDamage},
        {Field::EHSchaden, &form::chart::Input::highestDamage},
        {Field::ENSchaden, &form::chart::Input::lowestDamage},
        {Field::ESchlaege, &form::chart::Input::hits},
        {Field::ETrefferwahrscheinlichkeit, &form::chart::Input::hitProbability},
    };
    form::chart::Input input;
    input.x.reserve(series.rows.size());
    for (const SeriesRow& row : series.rows) input.x.push_back(row.variedValue);
    for (const Plotted& column : plotted) {
        std::vector<std::optional<double>>& values = input.*column.values;
        values.reserve(series.rows.size());
        const std::size_t index = columnOf(column.field);
        for (const SeriesRow& row : series.rows) values.push_back(row.values[index]);
    }
    input.xCaption = fieldCaption(series.varied);
    input.pureDamageCaption = fieldCaption(Field::ESchaden);
    input.hitsCaption = fieldCaption(Field::ESchlaege);
    input.hitProbabilityCaption = fieldCaption(Field::ETrefferwahrscheinlichkeit);
    input.separator = separator;
    input.fontPixels = fontPixels;
    return input;
}

}  // namespace calc

/*
 * Builds the series window's variable content from the same tables the program uses, so the page
 * shows the starting choice and its matching table header before any handler runs.
 */
#include "web/series_markup.h"

#include <string_view>

#include "calc/series_handlers.h"
#include "calc/series_table.h"
#include "form/series_window.h"
#include "web/table_view.h"

namespace web {
namespace {

namespace series = form::series;

std::string options() {
    std::string out;
    for (std::size_t i = 0; i < series::choices.size(); ++i) {
        const series::Choice& choice = series::choices[i];
        out += "<option" + attribute("value", choice.field) + (i == series::startingChoice ? " selected" : "") + ">" +
               escaped(choice.caption) + "</option>";
    }
    return out;
}

}  // namespace

PageContent seriesPageContent() {
    const form::WindowProperties& w = form::seriesWindow.properties;
    // Computed once and copied into the function below, which is called after this one has
    // returned. There, whatever is not a Table gets the chart's region.
    const series::Regions opening = series::regions(w.clientWidth, w.clientHeight);
    return {
        [opening](const form::Control& c) { return c.kind == form::Kind::Table ? opening.table : opening.chart; },
        [](const form::Control& c) {
            if (c.kind == form::Kind::DropDown) return options();
            if (c.kind != form::Kind::Table) return std::string();
            // Takes the same startingChoice that options() marks as selected, so header and
            // drop-down agree.
            return headerRowMarkup(calc::seriesHeader(calc::variedField(series::startingChoice)), calc::rightAligned);
        },
        {},
    };
}

}  // namespace web

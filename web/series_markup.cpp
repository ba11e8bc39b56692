#include "web/series_markup.h"

#include <string_view>

#include "calc/series_handlers.h"
#include "calc/series_table.h"
#include "form/series_window.h"

namespace web {
// Named rather than anonymous, for the page's build (asyncify_remove.json).
namespace series_html {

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

std::string cellClass(std::size_t column) { return calc::rightAligned(column) ? " class=\"number\"" : ""; }

}  // namespace series_html

using namespace series_html;

PageContent seriesPageContent() {
    const form::WindowProperties& w = form::seriesWindow.properties;
    const series::Regions opening = series::regions(w.clientWidth, w.clientHeight);
    return {
        [opening](const form::Control& c) { return c.kind == form::Kind::Table ? opening.table : opening.chart; },
        [](const form::Control& c) {
            if (c.kind == form::Kind::DropDown) return options();
            if (c.kind == form::Kind::Table) return seriesHeaderMarkup(calc::variedField(series::startingChoice));
            return std::string();
        },
    };
}

std::string seriesHeaderMarkup(calc::Field varied) {
    const calc::SeriesTableRow header = calc::seriesHeader(varied);
    std::string out = "<tr>";
    for (std::size_t i = 0; i < header.size(); ++i) {
        out += "<th scope=\"col\"" + cellClass(i) + ">" + escaped(header[i]) + "</th>";
    }
    return out + "</tr>";
}

std::string seriesRowsMarkup(const calc::Series& series, std::size_t shown) {
    std::string out;
    out.reserve(series.rows.size() * 200);
    for (std::size_t r = 0; r < series.rows.size(); ++r) {
        const calc::SeriesTableRow cells = calc::seriesCells(series.rows[r]);
        // Its place among all rows, the header first, for screen readers,
        // which do not see the hidden ones.
        out += "<tr aria-rowindex=\"" + std::to_string(r + 2) + (r < shown ? "\">" : "\" hidden>");
        for (std::size_t i = 0; i < cells.size(); ++i) out += "<td" + cellClass(i) + ">" + escaped(cells[i]) + "</td>";
        out += "</tr>";
    }
    return out;
}

}  // namespace web

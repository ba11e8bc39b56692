#include "web/series_markup.h"

#include <string_view>

#include "calc/series_table.h"
#include "form/series_window.h"
#include "web/markup.h"

namespace web {
// Named rather than anonymous, for the page's build (asyncify_remove.json).
namespace series_html {

using form::series::Control;
using enum form::series::Kind;

std::string placed(int left, int top, int width, int height) {
    return attribute("style", "left:" + px(left) + ";top:" + px(top) + ";width:" + px(width) + ";height:" + px(height));
}

std::string placed(const Control& c) { return placed(c.left, c.top, c.width, c.height); }

std::string placed(const form::Rect& r) { return placed(r.left, r.top, r.width, r.height); }

std::string label(const Control& c) {
    const Control* field = form::series::fieldNamedBy(c);
    return "<label" + attribute("id", c.name) + (field ? attribute("for", field->name) : "") +
           attribute("style", "left:" + px(c.left) + ";top:" + px(c.top)) + ">" + escaped(c.caption) + "</label>";
}

// Digits with sign and separator on an on-screen keyboard; the field still
// takes any text.
std::string edit(const Control& c) {
    return "<input type=\"text\"" + attribute("id", c.name) + attribute("value", c.caption) +
           " inputmode=\"decimal\" spellcheck=\"false\" autocomplete=\"off\"" + placed(c) + ">";
}

std::string dropDown(const Control& c) {
    std::string out = "<select" + attribute("id", c.name) + placed(c) + ">";
    for (std::size_t i = 0; i < form::series::choices.size(); ++i) {
        const form::series::Choice& choice = form::series::choices[i];
        out += "<option" + attribute("value", choice.field) + (i == form::series::startingChoice ? " selected" : "") +
               ">" + escaped(choice.caption) + "</option>";
    }
    return out + "</select>";
}

std::string button(const Control& c) {
    std::string keys;
    if (const char letter = form::accelerator(c.caption)) {
        keys = attribute("aria-keyshortcuts", std::string("Alt+") + static_cast<char>(letter - 'a' + 'A'));
    }
    return "<button type=\"button\"" + attribute("id", c.name) + keys + placed(c) + ">" + acceleratedCaption(c.caption) +
           "</button>";
}

// As in the main window (web/markup.h).
std::string checkBox(const Control& c) { return checkBoxMarkup(c.name, c.caption, {c.left, c.top, c.width, c.height}); }

calc::Field startingField() {
    const std::string_view name = form::series::choices[form::series::startingChoice].field;
    for (const calc::Field field : calc::inputFields) {
        if (calc::fieldName(field) == name) return field;
    }
    return calc::inputFields[0];
}

const form::series::Regions startingRegions =
    form::series::regions(form::series::window.clientWidth, form::series::window.clientHeight);

// A scrolling box holding the table, itself a tab stop so that the keys
// scroll it.
std::string table(const Control& c) {
    return "<div" + attribute("id", c.name) + " class=\"grid\" tabindex=\"0\" role=\"region\"" +
           attribute("aria-label", c.caption) + placed(startingRegions.table) + "><table><thead>" +
           seriesHeaderMarkup(startingField()) + "</thead><tbody></tbody></table></div>";
}

std::string chart(const Control& c) {
    return "<svg" + attribute("id", c.name) + " class=\"chart\" role=\"img\"" + attribute("aria-label", c.caption) +
           placed(startingRegions.chart) + "></svg>";
}

std::string controlMarkup(const Control& c) {
    switch (c.kind) {
    case Label: return label(c);
    case Edit: return edit(c);
    case Button: return button(c);
    case CheckBox: return checkBox(c);
    case DropDown: return dropDown(c);
    case Table: return table(c);
    case Chart: return chart(c);
    }
    return {};
}

std::string cellClass(std::size_t column) { return calc::rightAligned(column) ? " class=\"number\"" : ""; }

}  // namespace series_html

using namespace series_html;

std::string seriesWindowMarkup() {
    const form::series::Properties& w = form::series::window;
    const std::string name = w.name;
    std::string out = "<main class=\"window series\">\n<h1" + attribute("id", name + "-title") + " class=\"titlebar\">" +
                      escaped(w.title) + "</h1>\n<div" + attribute("id", name) + " class=\"client\" role=\"group\"" +
                      attribute("aria-labelledby", name + "-title") + " aria-busy=\"true\"" +
                      attribute("style", "min-width:" + px(w.minimumWidth) + ";min-height:" + px(w.minimumHeight) +
                                             ";" + clientLook(w.background, w.fontFamily, w.fontPixels)) +
                      ">\n";
    for (const Control& c : form::series::controls) out += controlMarkup(c) + "\n";
    return out + "</div>\n</main>";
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

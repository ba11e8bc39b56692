#include "web/table_view.h"

#include <algorithm>

#include <emscripten/val.h>

#include "web/dom.h"
#include "web/events.h"
#include "web/markup.h"

namespace web {
namespace {

// The rows made at first, before their height is known, and the fewest made
// at once: more than the box shows on most screens.
constexpr std::size_t rowsAtOnce = 60;

std::string cellClass(const RightAligned& right, std::size_t column) {
    return right(column) ? " class=\"number\"" : "";
}

std::string sortState(std::size_t column, std::optional<SortMark> sorted) {
    if (!sorted || sorted->column != column) return " aria-sort=\"none\"";
    return sorted->descending ? " aria-sort=\"descending\"" : " aria-sort=\"ascending\"";
}

val part(const val& box, const char* selector) { return box.call<val>("querySelector", std::string(selector)); }

}  // namespace

// A header button is no tab stop of its own: the window's tab order is its
// description's; a click or a screen reader's press sorts.
std::string headerRowMarkup(Cells header, const RightAligned& right, bool sortable, std::optional<SortMark> sorted) {
    std::string out = "<tr>";
    for (std::size_t i = 0; i < header.size(); ++i) {
        const std::string text = escaped(header[i]);
        out += "<th scope=\"col\"" + cellClass(right, i) + (sortable ? sortState(i, sorted) : "") + ">" +
               (sortable ? "<button type=\"button\" tabindex=\"-1\" data-column=\"" + std::to_string(i) + "\">" +
                               text + "</button>"
                         : text) +
               "</th>";
    }
    return out + "</tr>";
}

// Its place among all rows, the header first, for screen readers, which do
// not see the rows not yet made.
void appendRowMarkup(std::string& markup, Cells cells, std::size_t index, const RightAligned& right) {
    markup += "<tr aria-rowindex=\"" + std::to_string(index + 2) + "\">";
    for (std::size_t i = 0; i < cells.size(); ++i) markup += "<td" + cellClass(right, i) + ">" + escaped(cells[i]) + "</td>";
    markup += "</tr>";
}

// The box's view is read before anything changes, from the layout the
// browser has, so that it lays the new rows out once.
void TableView::put(const std::string& header, std::size_t count) {
    const val box = elementById(name_);
    const double top = box["scrollTop"].as<double>(), height = box["clientHeight"].as<double>();
    part(box, "thead").set("innerHTML", header);
    part(box, "table").call<void>("setAttribute", std::string("aria-rowcount"), std::to_string(count + 1));
    rows_ = count;
    if (rowHeight_ <= 0) {
        makeRows(0, std::min(count, rowsAtOnce));
        const val first = part(box, "tbody")["firstElementChild"];
        if (first.isNull()) return;
        rowHeight_ = first.call<val>("getBoundingClientRect")["height"].as<double>();
        if (rowHeight_ <= 0) return;
    }
    const Range around = rowsAround(top, height);
    makeRows(around.first, around.end);
}

// From a screenful above the view to two below it, at least as many as at first.
TableView::Range TableView::rowsAround(double top, double height) const {
    const std::size_t first = rowAt(top - height);
    return {first, std::min(rows_, std::max(first + rowsAtOnce, rowAt(top + 3 * height) + 1))};
}

std::size_t TableView::rowAt(double y) const {
    return std::min(rows_, static_cast<std::size_t>(std::max(0.0, y) / rowHeight_));
}

// The rows from `first` to `end`, parsed as one fragment and put in at once
// in place of those made before.
void TableView::makeRows(std::size_t first, std::size_t end) {
    std::string markup;
    markup.reserve((end - first) * 300);
    for (std::size_t r = first; r < end; ++r) appendRow_(markup, r);
    val parsed = document().call<val>("createElement", std::string("template"));
    parsed.set("innerHTML", markup);
    part(elementById(name_), "tbody").call<void>("replaceChildren", parsed["content"]);
    first_ = first;
    end_ = end;
    keepRoomForOtherRows();
}

void TableView::showRowsInView() {
    if (rowHeight_ <= 0) return;
    const val box = elementById(name_);
    const double top = box["scrollTop"].as<double>(), height = box["clientHeight"].as<double>();
    if (rowAt(top) >= first_ && std::min(rows_, rowAt(top + height) + 1) <= end_) return;
    const Range around = rowsAround(top, height);
    makeRows(around.first, around.end);
}

void TableView::listen() {
    web::listen(elementById(name_), "scroll", [this](val) { showRowsInView(); });
}

std::optional<std::size_t> headerColumnClicked(val event) {
    const val button = event["target"].call<val>("closest", std::string("th > button"));
    if (button.isNull()) return std::nullopt;
    return static_cast<std::size_t>(std::stoul(button["dataset"]["column"].as<std::string>()));
}

// The box scrolls as far as all rows would reach, each row at its place.
void TableView::keepRoomForOtherRows() const {
    val style = part(elementById(name_), "table")["style"];
    style.set("marginTop", std::to_string(static_cast<double>(first_) * rowHeight_) + "px");
    style.set("marginBottom", std::to_string(static_cast<double>(rows_ - end_) * rowHeight_) + "px");
}

}  // namespace web

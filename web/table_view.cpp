#include "web/table_view.h"

#include <algorithm>

#include <emscripten/val.h>

#include "web/dom.h"
#include "web/events.h"
#include "web/markup.h"

namespace web {
namespace {

// The rows made with the table at once: more than its box shows on any
// screen; the rest follow as it is scrolled.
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

void TableView::put(const std::string& header, std::size_t count) {
    const val box = elementById(name_);
    part(box, "thead").set("innerHTML", header);
    part(box, "table").call<void>("setAttribute", std::string("aria-rowcount"), std::to_string(count + 1));
    part(box, "tbody").call<void>("replaceChildren");
    rows_ = count;
    made_ = 0;
    appendRows(std::min(count, rowsAtOnce));
    const val first = part(box, "tbody")["firstElementChild"];
    rowHeight_ = first.isNull() ? 0 : first.call<val>("getBoundingClientRect")["height"].as<double>();
    keepRoomForRowsBelow();
    showRowsInView();
}

// The rows from the last made to `to`, parsed as one fragment and put in at once.
void TableView::appendRows(std::size_t to) {
    if (to <= made_) return;
    std::string markup;
    markup.reserve((to - made_) * 300);
    for (std::size_t r = made_; r < to; ++r) appendRow_(markup, r);
    val parsed = document().call<val>("createElement", std::string("template"));
    parsed.set("innerHTML", markup);
    part(elementById(name_), "tbody").call<void>("append", parsed["content"]);
    made_ = to;
}

void TableView::showRowsInView() {
    if (made_ >= rows_ || rowHeight_ <= 0) return;
    const val box = elementById(name_);
    const double bottom = box["scrollTop"].as<double>() + 2 * box["clientHeight"].as<double>();
    appendRows(std::min(rows_, static_cast<std::size_t>(bottom / rowHeight_) + 1));
    keepRoomForRowsBelow();
}

void TableView::listen() {
    web::listen(elementById(name_), "scroll", [this](val) { showRowsInView(); });
}

std::optional<std::size_t> headerColumnClicked(val event) {
    const val button = event["target"].call<val>("closest", std::string("th > button"));
    if (button.isNull()) return std::nullopt;
    return static_cast<std::size_t>(std::stoul(button["dataset"]["column"].as<std::string>()));
}

// The box scrolls as far as all rows would reach.
void TableView::keepRoomForRowsBelow() const {
    const double room = static_cast<double>(rows_ - made_) * rowHeight_;
    part(elementById(name_), "table")["style"].set("marginBottom", std::to_string(room) + "px");
}

}  // namespace web

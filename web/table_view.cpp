#include "web/table_view.h"

#include <algorithm>

#include <emscripten/val.h>

#include "web/dom.h"
#include "web/events.h"
#include "web/markup.h"

namespace web {
namespace {

// The rows laid out with the table at once: more than its box shows on any
// screen; the rest follow as it is scrolled.
constexpr std::size_t rowsAtOnce = 60;

std::string cellClass(RightAligned right, std::size_t column) { return right(column) ? " class=\"number\"" : ""; }

val part(const val& box, const char* selector) { return box.call<val>("querySelector", std::string(selector)); }

}  // namespace

std::string headerRowMarkup(Cells header, RightAligned right) {
    std::string out = "<tr>";
    for (std::size_t i = 0; i < header.size(); ++i) {
        out += "<th scope=\"col\"" + cellClass(right, i) + ">" + escaped(header[i]) + "</th>";
    }
    return out + "</tr>";
}

// Its place among all rows, the header first, for screen readers, which do
// not see the hidden ones.
void appendRowMarkup(std::string& markup, Cells cells, std::size_t index, bool hidden, RightAligned right) {
    markup += "<tr aria-rowindex=\"" + std::to_string(index + 2) + (hidden ? "\" hidden>" : "\">");
    for (std::size_t i = 0; i < cells.size(); ++i) markup += "<td" + cellClass(right, i) + ">" + escaped(cells[i]) + "</td>";
    markup += "</tr>";
}

std::size_t TableView::rowsAtFirst(std::size_t count) { return std::min(count, rowsAtOnce); }

// The rows are parsed as one fragment and put in at once.
void TableView::put(const std::string& header, const std::string& rows, std::size_t count, std::size_t laidOut) {
    const val box = elementById(name_);
    part(box, "thead").set("innerHTML", header);
    part(box, "table").call<void>("setAttribute", std::string("aria-rowcount"), std::to_string(count + 1));
    val parsed = document().call<val>("createElement", std::string("template"));
    parsed.set("innerHTML", rows);
    const val body = part(box, "tbody");
    body.call<void>("replaceChildren", parsed["content"]);
    rows_ = count;
    shown_ = laidOut;
    const val first = body["firstElementChild"];
    if (!first.isNull()) rowHeight_ = first.call<val>("getBoundingClientRect")["height"].as<double>();
    keepRoomForHiddenRows();
    showRowsInView();
}

void TableView::showRowsInView() {
    if (shown_ >= rows_ || rowHeight_ <= 0) return;
    const val box = elementById(name_);
    const double bottom = box["scrollTop"].as<double>() + 2 * box["clientHeight"].as<double>();
    const auto wanted = std::min(rows_, static_cast<std::size_t>(bottom / rowHeight_) + 1);
    if (wanted <= shown_) return;
    const val rows = part(box, "tbody")["rows"];
    for (std::size_t r = shown_; r < wanted; ++r) rows[r].call<void>("removeAttribute", std::string("hidden"));
    shown_ = wanted;
    keepRoomForHiddenRows();
}

void TableView::listen() {
    web::listen(elementById(name_), "scroll", [this](val) { showRowsInView(); });
}

// The box scrolls as far as all rows would reach.
void TableView::keepRoomForHiddenRows() const {
    const double room = static_cast<double>(rows_ - shown_) * rowHeight_;
    part(elementById(name_), "table")["style"].set("marginBottom", std::to_string(room) + "px");
}

}  // namespace web

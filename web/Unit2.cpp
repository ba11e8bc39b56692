#include "web/Unit2.h"

#include <algorithm>
#include <array>
#include <exception>

#include <emscripten/emscripten.h>
#include <emscripten/val.h>

#include "calc/series_chart.h"
#include "calc/series_table.h"
#include "form/buttons.h"
#include "form/chart.h"
#include "rtl/failure.h"
#include "web/chart_svg.h"
#include "web/decimal_setting.h"
#include "web/dom.h"
#include "web/events.h"
#include "web/handler_entry.h"
#include "web/message_box.h"
#include "web/page_start.h"
#include "web/series_markup.h"

using emscripten::val;
namespace series = form::series;

namespace {

// The rows laid out with the table at once: more than its box shows on any
// screen; the rest follow as it is scrolled.
constexpr std::size_t rowsAtOnce = 60;

// The download's name; the browser asks where to keep it or keeps it in the
// user's folder for downloads.
constexpr const char* csvFile = "Werteverlauf.csv";
constexpr const char* csvType = "text/csv;charset=utf-8";

const char* tableName() { return series::control("SGVerlauf").name; }
const char* chartName() { return series::control("PBVerlauf").name; }

web::KeyTable seriesKeys() {
    web::KeyTable table;
    for (const series::Control* stop : series::tabStops()) table.stops.push_back(stop->name);
    table.buttonFor = [](char letter) -> const char* {
        const series::Control* button = series::buttonForAccelerator(static_cast<unsigned char>(letter));
        return button ? button->name : nullptr;
    };
    return table;
}

calc::Field inputNamed(std::string_view name) {
    for (const calc::Field field : calc::inputFields) {
        if (calc::fieldName(field) == name) return field;
    }
    throw std::invalid_argument("not an input field");
}

std::string valueOf(std::string_view id) { return web::elementById(id)["value"].as<std::string>(); }

std::u16string utf16(std::string_view text) { return val(std::string(text)).as<std::u16string>(); }

void place(val element, const form::Rect& r) {
    val style = element["style"];
    style.set("left", std::to_string(r.left) + "px");
    style.set("top", std::to_string(r.top) + "px");
    style.set("width", std::to_string(r.width) + "px");
    style.set("height", std::to_string(r.height) + "px");
}

bool isField(val element) {
    if (element.isNull() || element.isUndefined()) return false;
    const std::string tag = element["tagName"].as<std::string>();
    return (tag == "INPUT" && element["type"].as<std::string>() == "text") || tag == "SELECT";
}

bool flag(val event, const char* name) { return event[name].as<bool>(); }

std::string pixels(double value) { return std::to_string(value) + "px"; }

// The layout viewport's size, which a phone's browser keeps at the screen's
// width (the window's inner size grows with what overflows it).
void fitWindow(val frame) {
    const val root = web::document()["documentElement"];
    const double width = root["clientWidth"].as<double>();
    const double height = root["clientHeight"].as<double>();
    const double scale = std::min(1.0, width / series::window.minimumWidth);
    val style = frame["style"];
    const bool scaled = scale < 1;
    style.set("transform", scaled ? "scale(" + std::to_string(scale) + ")" : std::string());
    style.set("width", scaled ? pixels(width / scale) : std::string());
    style.set("height", scaled ? pixels(height / scale) : std::string());
}

// A promise of whether the clipboard took the text: true once it holds it,
// false when the browser refuses it.
EM_JS(emscripten::EM_VAL, clipboardWrite, (const char* text), {
    return Emval.toHandle(navigator.clipboard.writeText(UTF8ToString(text)).then(() => true, () => false));
});

bool writeToClipboard(const std::string& text) { return val::take_ownership(clipboardWrite(text.c_str())).await().as<bool>(); }

// Hands the bytes to the browser as a download of that name.
void download(const std::string& bytes, const char* name) {
    const val view(emscripten::typed_memory_view(bytes.size(), reinterpret_cast<const unsigned char*>(bytes.data())));
    val parts = val::array();
    parts.call<void>("push", val::global("Uint8Array").new_(view));  // a copy, out of the module's memory
    val options = val::object();
    options.set("type", std::string(csvType));
    val url = val::global("URL").call<val>("createObjectURL", val::global("Blob").new_(parts, options));
    val link = web::document().call<val>("createElement", std::string("a"));
    link.set("href", url);
    link.set("download", std::string(name));
    link.call<void>("click");
    // Kept a while: the browser reads it after the click has returned.
    const val revoke = val::global("URL")["revokeObjectURL"].call<val>("bind", val::global("URL"), url);
    val::global("setTimeout")(revoke, 60000);
}

}  // namespace

TForm2::TForm2(std::unique_ptr<web::Dialogs> dialogs)
    : dialogs_(dialogs ? std::move(dialogs) : std::make_unique<web::MessageBoxes>(web::TitledBy::mainPage)),
      keys_([this](std::string_view button) { press(button); }, [] { return !web::handlerRunning(); }, seriesKeys()),
      separator_(web::browserDecimalSeparator()) {
    series_.varied = inputNamed(series::choices[series::startingChoice].field);
    FormCreate();
    // The page's start script has put the focus in the first tab stop, and
    // the user may have moved it since.
    if (web::document()["activeElement"] == web::document()["body"]) {
        web::focusEntered(web::elementById(series::tabStops()[0]->name));
    }
    // As in the main window: the handlers listen from an event of the
    // program's own, and take the presses the start script kept meanwhile.
    web::afterStart([this] {
        connectHandlers();
        early_ = web::takeEarlyPresses();
        pressEarly();
    });
}

void TForm2::connectHandlers() {
    for (const form::ClickHandler<TForm2>& click : series::clicks<TForm2>) {
        web::listen(web::elementById(click.button), "click", [this, name = click.button](val) { press(name); });
    }
    keys_.listen();
    web::listen(web::document(), "keydown", [this](val event) { onKeyDown(event); }, true);
    web::listen(val::global(), "resize", [this](val) { FormResize(); });
    web::listen(web::elementById(tableName()), "scroll", [this](val) { showRowsInView(); });
    web::listen(val::global(), "languagechange", [this](val) { separator_ = web::browserDecimalSeparator(); });
}

// Enter in a field presses the window's Enter button; Ctrl+C in the table
// copies all of it.
void TForm2::onKeyDown(val event) {
    if (web::handlerRunning() || flag(event, "altKey") || flag(event, "metaKey")) return;
    const std::string key = event["key"].as<std::string>();
    const val focused = web::document()["activeElement"];
    const char* button = nullptr;
    if (key == "Enter" && !flag(event, "ctrlKey") && !flag(event, "shiftKey") && isField(focused)) {
        button = series::window.enterButton;
    } else if (flag(event, "ctrlKey") && (key == "c" || key == "C") && !focused.isNull() &&
               web::elementById(tableName()).call<bool>("contains", focused)) {
        button = "BKopieren";
    }
    if (!button) return;
    event.call<void>("preventDefault");
    event.call<void>("stopPropagation");
    press(button);
}

void TForm2::press(std::string_view button) {
    if (const auto handler = form::handlerFor(series::clicks<TForm2>, button)) {
        web::runHandler([this, handler] {
            runReportingFailures(handler);
            if (!early_.empty()) web::afterStart([this] { pressEarly(); });
        });
    }
}

// The presses made while the program loaded, each answered once, in their
// order; one that opens a box holds the rest until its handler has ended.
void TForm2::pressEarly() {
    while (!early_.empty() && !web::handlerRunning()) {
        const val early = early_.front();
        early_.erase(early_.begin());
        if (early["button"].isString()) {
            press(early["button"].as<std::string>());
        } else {
            keys_.press(early);
        }
    }
}

// As in the main window: a failure ends the handler where it happens, the
// error box reports it and the window goes on.
void TForm2::runReportingFailures(void (TForm2::*handler)()) {
    if (const auto boxText = form::failureBoxText([this, handler] { (this->*handler)(); })) {
        dialogs_->showError(utf16(*boxText));
    }
}

void TForm2::FormCreate() { FormResize(); }

// The client area is what the viewport leaves below the title bar, at least
// the window's minimum; the table and the chart take their regions of it. A
// viewport narrower than the minimum scales the window as a whole to its
// width, keeping its layout.
void TForm2::FormResize() {
    const val client = web::elementById(series::window.name);
    fitWindow(client["parentElement"]);
    regions_ = series::regions(client["clientWidth"].as<int>(), client["clientHeight"].as<int>());
    place(web::elementById(tableName()), regions_.table);
    place(web::elementById(chartName()), regions_.chart);
    drawChart();
    showRowsInView();
}

calc::SeriesInputs TForm2::inputs() const {
    calc::SeriesInputs in = calc::startingInputs(separator_);
    for (const calc::Field field : calc::inputFields) in.text(field) = valueOf(calc::fieldName(field));
    in.elementResistanceTicked = web::elementById("CBElementresistenz")["checked"].as<bool>();
    in.varied = inputNamed(valueOf("DDFeld"));
    in.from = valueOf("EVon");
    in.to = valueOf("EBis");
    in.step = valueOf("ESchritt");
    return in;
}

// A notice or a failure leaves the table and the chart as they were.
void TForm2::BBerechnenClick() {
    if (const std::optional<std::string> notice = computeSeries()) {
        dialogs_->showNotice(utf16(*notice));
    }
}

std::optional<std::string> TForm2::computeSeries() {
    calc::Series computed = calc::computeSeries(inputs());
    if (computed.notice) return computed.notice;
    series_ = std::move(computed);
    showTable();
    drawChart();
    return std::nullopt;
}

void TForm2::BKopierenClick() {
    if (!writeToClipboard(calc::seriesTabText(series_))) throw rtl::Failure(calc::clipboardFailure);
}

void TForm2::BSpeichernClick() { download(calc::seriesCsv(series_, separator_, calc::ByteOrderMark::with), csvFile); }

// The rows are parsed as one fragment and put in at once. Laying out a
// thousand rows takes the browser longer than all the rest of a press, so
// only those that fit the table's box at the top are laid out at once; the
// others stand in the document hidden, with their room kept below, and are
// shown as the table scrolls to them.
void TForm2::showTable() {
    const val table = web::elementById(tableName());
    table.call<val>("querySelector", std::string("thead")).set("innerHTML", web::seriesHeaderMarkup(series_.varied));
    rowsShown_ = std::min(series_.rows.size(), rowsAtOnce);
    table.call<val>("querySelector", std::string("table"))
        .call<void>("setAttribute", std::string("aria-rowcount"), std::to_string(series_.rows.size() + 1));
    val rows = web::document().call<val>("createElement", std::string("template"));
    rows.set("innerHTML", web::seriesRowsMarkup(series_, rowsShown_));
    const val body = table.call<val>("querySelector", std::string("tbody"));
    body.call<void>("replaceChildren", rows["content"]);
    const val first = body["firstElementChild"];
    if (!first.isNull()) rowHeight_ = first.call<val>("getBoundingClientRect")["height"].as<double>();
    keepRoomForHiddenRows(table);
    showRowsInView();
}

// Shows the hidden rows down to a screenful below what the table's box shows.
void TForm2::showRowsInView() {
    if (rowsShown_ >= series_.rows.size() || rowHeight_ <= 0) return;
    const val box = web::elementById(tableName());
    const double bottom = box["scrollTop"].as<double>() + 2 * box["clientHeight"].as<double>();
    const auto wanted = std::min(series_.rows.size(), static_cast<std::size_t>(bottom / rowHeight_) + 1);
    if (wanted <= rowsShown_) return;
    const val rows = box.call<val>("querySelector", std::string("tbody"))["rows"];
    for (std::size_t r = rowsShown_; r < wanted; ++r) rows[r].call<void>("removeAttribute", std::string("hidden"));
    rowsShown_ = wanted;
    keepRoomForHiddenRows(box);
}

// The table's box scrolls as far as all rows would reach.
void TForm2::keepRoomForHiddenRows(const val& box) const {
    const double room = static_cast<double>(series_.rows.size() - rowsShown_) * rowHeight_;
    box.call<val>("querySelector", std::string("table"))["style"].set("marginBottom", std::to_string(room) + "px");
}

void TForm2::drawChart() {
    const form::Rect& r = regions_.chart;
    const form::chart::Box area{0, 0, static_cast<double>(r.width), static_cast<double>(r.height)};
    const form::chart::Chart chart =
        form::chart::layoutChart(calc::seriesChartInput(series_, separator_, series::window.fontPixels), area);
    val svg = web::elementById(chartName());
    svg.call<void>("setAttribute", std::string("viewBox"), "0 0 " + std::to_string(r.width) + " " + std::to_string(r.height));
    svg.call<void>("setAttribute", std::string("font-size"), std::to_string(series::window.fontPixels));
    svg.set("innerHTML", web::chartSvg(chart, area));
}

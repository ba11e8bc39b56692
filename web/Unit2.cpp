#include "web/Unit2.h"

#include <algorithm>

#include <emscripten/emscripten.h>
#include <emscripten/val.h>

#include "calc/series_chart.h"
#include "calc/series_table.h"
#include "form/chart.h"
#include "form/series_file.h"
#include "web/chart_svg.h"
#include "web/decimal_setting.h"
#include "web/dom.h"
#include "web/events.h"
#include "web/message_box.h"

using emscripten::val;
namespace series = form::series;

namespace {

constexpr const char* csvType = "text/csv;charset=utf-8";

const form::Window& description() { return form::seriesWindow; }
const char* tableName() { return form::control(description(), "SGVerlauf").name; }
const char* chartName() { return form::control(description(), "PBVerlauf").name; }
const char* choiceName() { return form::control(description(), "DDFeld").name; }

void place(val element, const form::Rect& r) {
    val style = element["style"];
    style.set("left", std::to_string(r.left) + "px");
    style.set("top", std::to_string(r.top) + "px");
    style.set("width", std::to_string(r.width) + "px");
    style.set("height", std::to_string(r.height) + "px");
}

std::string pixels(double value) { return std::to_string(value) + "px"; }

// The layout viewport's size, which a phone's browser keeps at the screen's
// width (the window's inner size grows with what overflows it). A viewport
// narrower than the window's minimum scales the window, and what it takes of
// the page's flow is its scaled size: the link below it stays in view.
void fitWindow(val frame) {
    const val root = web::document()["documentElement"];
    const double width = root["clientWidth"].as<double>();
    const double scale = std::min(1.0, width / description().properties.minimumWidth);
    val style = frame["style"];
    const bool scaled = scale < 1;
    style.set("transform", scaled ? "scale(" + std::to_string(scale) + ")" : std::string());
    if (!scaled) {
        for (const char* side : {"width", "height", "marginRight", "marginBottom"}) style.set(side, std::string());
        return;
    }
    const val below = frame["nextElementSibling"];
    const double room = root["clientHeight"].as<double>() - (below.isNull() ? 0 : below["offsetHeight"].as<double>());
    const double bar = frame["firstElementChild"]["offsetHeight"].as<double>();
    const double height = std::max(room / scale, bar + description().properties.minimumHeight);
    style.set("width", pixels(width / scale));
    style.set("height", pixels(height));
    style.set("marginRight", pixels(width - width / scale));
    style.set("marginBottom", pixels(height * scale - height));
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
    : web::PageWindow(description(),
                      dialogs ? std::move(dialogs) : std::make_unique<web::MessageBoxes>(web::TitledBy::mainPage)),
      handlers_(*this),
      table_(tableName()),
      separator_(web::browserDecimalSeparator()) {
    placeRegions();
    handlers_.start();
    start(web::clicksOfButtons(description(), [this](std::string_view button) { handlers_.press(button); }));
}

void TForm2::listenToOwnEvents() {
    web::listen(val::global(), "resize", [this](val) { FormResize(); });
    table_.listen();
    web::listen(web::elementById(choiceName()), "change", [this](val) { handlers_.choiceChanged(); });
    web::listen(val::global(), "languagechange", [this](val) { separator_ = web::browserDecimalSeparator(); });
}

std::string TForm2::text(std::string_view field) const { return web::elementById(field)["value"].as<std::string>(); }

std::size_t TForm2::chosenIndex() const {
    const int index = web::elementById(choiceName())["selectedIndex"].as<int>();
    return index < 0 ? series::choices.size() : static_cast<std::size_t>(index);
}

void TForm2::choose(std::size_t index) { web::elementById(choiceName()).set("selectedIndex", static_cast<int>(index)); }

bool TForm2::elementResistanceTicked() const { return web::elementById("CBElementresistenz")["checked"].as<bool>(); }

rtl::Separator TForm2::decimalSeparator() const { return separator_; }

void TForm2::showNotice(std::string_view text) { dialogs().showNotice(web::utf16(text)); }

void TForm2::showError(std::string_view boxText) { dialogs().showError(web::utf16(boxText)); }

// The series shown is the handlers' (series()), which they have just set.
void TForm2::showSeries(const calc::Series&) {
    showTable();
    drawChart();
}

void TForm2::enable(std::string_view button, bool enabled) { web::elementById(button).set("disabled", !enabled); }

bool TForm2::copyToClipboard(std::string_view text) { return writeToClipboard(std::string(text)); }

// The browser asks where to keep the download, or keeps it in the user's
// folder for downloads; either way the page hears nothing of it.
calc::SaveResult TForm2::save(std::string_view bytes) {
    download(std::string(bytes), series::suggestedFileName);
    return {calc::SaveResult::saved, series::suggestedFileName};
}

// The client area is what the viewport leaves below the title bar, at least
// the window's minimum; the table and the chart take their regions of it. A
// viewport narrower than the minimum scales the window as a whole to its
// width, keeping its layout.
void TForm2::FormResize() {
    placeRegions();
    drawChart();
    table_.showRowsInView();
}

void TForm2::placeRegions() {
    const val client = web::elementById(description().properties.name);
    fitWindow(client["parentElement"]);
    regions_ = series::regions(client["clientWidth"].as<int>(), client["clientHeight"].as<int>());
    place(web::elementById(tableName()), regions_.table);
    place(web::elementById(chartName()), regions_.chart);
}

void TForm2::showTable() {
    const calc::Series& shown = series();
    table_.show(calc::seriesHeader(shown.varied), shown.rows.size(),
                [&shown](std::size_t r) { return calc::seriesCells(shown.rows[r]); }, calc::rightAligned);
}

void TForm2::drawChart() {
    const form::Rect& r = regions_.chart;
    const form::chart::Box area{0, 0, static_cast<double>(r.width), static_cast<double>(r.height)};
    const form::chart::Chart chart =
        form::chart::layoutChart(calc::seriesChartInput(series(), description().properties.fontPixels), area);
    val svg = web::elementById(chartName());
    svg.call<void>("setAttribute", std::string("viewBox"), "0 0 " + std::to_string(r.width) + " " + std::to_string(r.height));
    svg.call<void>("setAttribute", std::string("font-size"), std::to_string(description().properties.fontPixels));
    svg.set("innerHTML", web::chartSvg(chart, area));
}

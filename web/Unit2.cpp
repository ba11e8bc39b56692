/*
 * Shows a series as a table and a chart in a page window and links the page's elements with the
 * handlers that do the work. Button presses and a changed choice go to the handlers, which call
 * back here to read fields, show the series, copy or save. The regions computed from the window's
 * size are shared state: they must be set before the chart is drawn, and a resize computes them
 * again and redraws from the same series.
 */
#include "web/Unit2.h"

#include <emscripten/val.h>

#include "calc/series_chart.h"
#include "calc/series_table.h"
#include "form/chart.h"
#include "form/series_file.h"
#include "web/chart_svg.h"
#include "web/clipboard.h"
#include "web/decimal_setting.h"
#include "web/dom.h"
#include "web/download.h"
#include "web/events.h"
#include "web/message_box.h"
#include "web/resizable_window.h"

using emscripten::val;
namespace series = form::series;

namespace {

const form::Window& description() { return form::seriesWindow; }
// The names come from the window's description, where the lookup throws for an unknown one, so a
// control renamed there fails here rather than as a search for a missing element.
const char* tableName() { return form::control(description(), "SGVerlauf").name; }
const char* chartName() { return form::control(description(), "PBVerlauf").name; }
const char* choiceName() { return form::control(description(), "DDFeld").name; }

}  // namespace

// The separator is read before the handlers start, because decimalSeparator hands out the stored
// value without a check.
TForm2::TForm2(std::unique_ptr<web::Dialogs> dialogs)
    : web::PageWindow(description(),
                      dialogs ? std::move(dialogs) : std::make_unique<web::MessageBoxes>(web::TitledBy::mainPage)),
      handlers_(*this),
      table_(tableName()),
      separator_(web::browserDecimalSeparator()) {
    // Comes first because drawChart takes its size from regions_, which a series shown while the
    // handlers start would already need.
    placeRegions();
    handlers_.start();
    start(web::clicksOfButtons(description(), [this](std::string_view button) { handlers_.press(button); }));
}

void TForm2::listenToOwnEvents() {
    web::listen(val::global(), "resize", [this](val) { FormResize(); });
    table_.listen();
    web::listen(web::elementById(choiceName()), "change", [this](val) { handlers_.choiceChanged(); });
    // Only the stored separator changes here; the table and the chart are not drawn again.
    web::listen(val::global(), "languagechange", [this](val) { separator_ = web::browserDecimalSeparator(); });
}

std::string TForm2::text(std::string_view field) const { return web::elementById(field)["value"].as<std::string>(); }

std::size_t TForm2::chosenIndex() const {
    const int index = web::elementById(choiceName())["selectedIndex"].as<int>();
    // The browser gives -1 when nothing is chosen. That becomes the number of choices, one past
    // the last valid index, so a caller must compare before indexing.
    return index < 0 ? series::choices.size() : static_cast<std::size_t>(index);
}

// Setting selectedIndex from code raises no change event, so this does not call choiceChanged.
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

bool TForm2::copyToClipboard(std::string_view text) { return web::writeToClipboard(std::string(text)); }

calc::SaveResult TForm2::save(std::string_view bytes) {
    web::download(std::string(bytes), series::suggestedFileName, web::csvFileType);
    // Reports the file as saved under the suggested name as soon as the download is handed over;
    // no answer from the browser is read.
    return {calc::SaveResult::saved, series::suggestedFileName};
}

// The client area is what the viewport leaves below the title bar, at least
// the window's minimum; the table and the chart take their regions of it. A
// viewport narrower than the minimum scales the window as a whole to its
// width, keeping its layout.
void TForm2::FormResize() {
    // The chart is drawn for its new size, so the regions go first. The table keeps its content
    // and only brings its rows in view up to date.
    placeRegions();
    drawChart();
    table_.showRowsInView();
}

void TForm2::placeRegions() {
    const val client = web::elementById(description().properties.name);
    // The fitting must precede the measuring: clientWidth and clientHeight are read from the
    // element inside the fitted one, and would otherwise give the old size.
    web::fitWindow(client["parentElement"], description());
    regions_ = series::regions(client["clientWidth"].as<int>(), client["clientHeight"].as<int>());
    web::place(web::elementById(tableName()), regions_.table);
    web::place(web::elementById(chartName()), regions_.chart);
}

void TForm2::showTable() {
    const calc::Series& shown = series();
    // The table gets a row count and a function that makes the cells of one row by its index. That
    // function refers to the shown series without copying it, so it is valid only while that
    // series is.
    table_.show(calc::seriesHeader(shown.varied), shown.rows.size(),
                [&shown](std::size_t r) { return calc::seriesCells(shown.rows[r]); }, calc::rightAligned);
}

void TForm2::drawChart() {
    const form::Rect& r = regions_.chart;
    // The area starts at 0, 0 and not at the region's own corner, since placeRegions has already
    // moved the element there.
    const form::chart::Box area{0, 0, static_cast<double>(r.width), static_cast<double>(r.height)};
    const form::chart::Chart chart =
        form::chart::layoutChart(calc::seriesChartInput(series(), description().properties.fontPixels), area);
    val svg = web::elementById(chartName());
    // One drawing unit equals one layout pixel: a region 400 wide and 200 high gives "0 0 400
    // 200".
    svg.call<void>("setAttribute", std::string("viewBox"), "0 0 " + std::to_string(r.width) + " " + std::to_string(r.height));
    // The same size that layoutChart was given, so the drawn text matches the layout.
    svg.call<void>("setAttribute", std::string("font-size"), std::to_string(description().properties.fontPixels));
    // Replaces the whole content, so nothing of the previous drawing remains.
    svg.set("innerHTML", web::chartSvg(chart, area));
}

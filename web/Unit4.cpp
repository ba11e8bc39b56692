/*
 * Connects the grid window's handlers to the page: button presses and changed choices or colours
 * go to the handlers, which work back through the overrides here to read the fields, show the grid
 * and its legend, and copy or download text. The layout is kept in regions_, which placeRegions
 * sets before drawLegend reads it. The legend last shown is kept too, so a resize can redraw it
 * without the grid.
 */
#include "web/Unit4.h"

#include <emscripten/val.h>

#include "web/clipboard.h"
#include "web/decimal_setting.h"
#include "web/dom.h"
#include "web/download.h"
#include "web/events.h"
#include "web/grid_markup.h"
#include "web/grid_view.h"
#include "web/legend_svg.h"
#include "web/message_box.h"
#include "web/resizable_window.h"

using emscripten::val;
namespace grid = form::grid;

namespace {

const form::Window& description() { return form::gridWindow; }
const char* gridName() { return form::control(description(), "SGKreuz").name; }

// The browser's answer to whether it forces the system's colours, which
// tells of a change too.
val forcedColoursQuery() { return val::global("matchMedia")(std::string("(forced-colors: active)")); }

}  // namespace

// handlers_ receives the window while the members after it are still unbuilt, so it is started
// only in the body, when separator_ and forced_ can answer it.
TForm4::TForm4(std::unique_ptr<web::Dialogs> dialogs)
    : web::PageWindow(description(),
                      dialogs ? std::move(dialogs) : std::make_unique<web::MessageBoxes>(web::TitledBy::mainPage)),
      handlers_(*this),
      separator_(web::browserDecimalSeparator()),
      forced_(forcedColoursQuery()) {
    val table = web::elementById(gridName()).call<val>("querySelector", std::string("table"));
    table.call<void>("setAttribute", std::string("role"), std::string("grid"));
    table.call<void>("setAttribute", std::string("aria-label"), std::string(description().properties.title));
    // Must come before handlers_.start(): a grid shown from there draws its legend to the width in
    // regions_, which is zero until this call.
    placeRegions();
    handlers_.start();
    start(web::clicksOfButtons(description(), [this](std::string_view button) { handlers_.press(button); }));
}

void TForm4::listenToOwnEvents() {
    web::listen(val::global(), "resize", [this](val) { FormResize(); });
    for (const grid::DropDownChoices& d : grid::dropDowns) {
        web::listen(web::elementById(d.control), "change", [this](val) { handlers_.choiceChanged(); });
    }
    // Listens on the same query object that forcedColours() reads, so the handlers find the new
    // state when the change arrives.
    web::listen(forced_, "change", [this](val) { handle([this] { handlers_.coloursChanged(); }); });
    web::listen(val::global(), "languagechange", [this](val) { separator_ = web::browserDecimalSeparator(); });
}

std::string TForm4::text(std::string_view field) const { return web::elementById(field)["value"].as<std::string>(); }

// The browser gives -1 when nothing is chosen; that becomes the largest std::size_t, which a check
// such as index < count rejects.
std::size_t TForm4::chosenIndex(std::string_view dropDown) const {
    const int index = web::elementById(dropDown)["selectedIndex"].as<int>();
    return index < 0 ? static_cast<std::size_t>(-1) : static_cast<std::size_t>(index);
}

// Setting selectedIndex from code raises no change event, so this does not lead back into
// choiceChanged().
void TForm4::choose(std::string_view dropDown, std::size_t index) {
    web::elementById(dropDown).set("selectedIndex", static_cast<int>(index));
}

bool TForm4::elementResistanceTicked() const { return web::elementById("CBElementresistenz")["checked"].as<bool>(); }

rtl::Separator TForm4::decimalSeparator() const { return separator_; }

bool TForm4::forcedColours() const { return forced_["matches"].as<bool>(); }

void TForm4::showNotice(std::string_view text) { dialogs().showNotice(web::utf16(text)); }

void TForm4::showError(std::string_view boxText) { dialogs().showError(web::utf16(boxText)); }

void TForm4::showGrid(const calc::Grid& shown, const form::heat::HeatMap& colours) {
    web::showGrid(gridName(), shown, colours);
    // Set before drawLegend, which takes no argument and reads the member.
    legend_ = colours.legend;
    drawLegend();
}

void TForm4::enable(std::string_view button, bool enabled) { web::elementById(button).set("disabled", !enabled); }

bool TForm4::copyToClipboard(std::string_view text) { return web::writeToClipboard(std::string(text)); }

calc::SaveResult TForm4::save(std::string_view bytes) {
    web::download(std::string(bytes), grid::suggestedFileName, web::csvFileType);
    return {calc::SaveResult::saved, grid::suggestedFileName};
}

// The client area is what the viewport leaves below the title bar, at least
// the window's minimum; the grid and the legend take their regions of it.
void TForm4::FormResize() {
    placeRegions();
    drawLegend();
}

void TForm4::placeRegions() {
    const val client = web::elementById(description().properties.name);
    // Fitted first, because the client size measured next depends on it.
    web::fitWindow(client["parentElement"], description());
    regions_ = grid::regions(client["clientWidth"].as<int>(), client["clientHeight"].as<int>());
    web::place(web::elementById(gridName()), regions_.table);
    web::place(web::elementById(web::legendId), regions_.legend);
}

void TForm4::drawLegend() {
    const form::Rect& r = regions_.legend;
    val svg = web::elementById(web::legendId);
    // Makes one user unit one pixel of the region: 200 by 90 gives "0 0 200 90", so the width and
    // font size given to legendSvg count in pixels.
    svg.call<void>("setAttribute", std::string("viewBox"), "0 0 " + std::to_string(r.width) + " " + std::to_string(r.height));
    svg.call<void>("setAttribute", std::string("font-size"), std::to_string(description().properties.fontPixels));
    svg.set("innerHTML", web::legendSvg(legend_, r.width, description().properties.fontPixels));
}

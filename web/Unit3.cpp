#include "web/Unit3.h"

#include <memory>
#include <vector>

#include <emscripten/val.h>

#include "calc/battle_table.h"
#include "form/battle_file.h"
#include "form/battle_window.h"
#include "rtl/failure.h"
#include "web/clipboard.h"
#include "web/decimal_setting.h"
#include "web/dom.h"
#include "web/download.h"
#include "web/events.h"
#include "web/files.h"
#include "web/message_box.h"
#include "web/resizable_window.h"

using emscripten::val;
namespace battle = form::battle;

namespace {

// What Einfügen says where the browser does not let the page read the
// clipboard: Ctrl+V in the table needs no permission.
constexpr const char* clipboardReadRefused =
    "Der Browser erlaubt dieser Seite nicht, die Zwischenablage zu lesen. Bitte in die Tabelle klicken und die "
    "Tabelle mit Strg+V einfügen";

const form::Window& description() { return form::battleWindow; }
const char* tableName() { return form::control(description(), "SGKampf").name; }

// How reading a file the user gave ended.
calc::OpenResult readGiven(val file) {
    const std::string name = web::fileName(file);
    std::optional<std::string> bytes = web::readWhole(file);
    if (!bytes) return {calc::OpenResult::failed, name, {}};
    return {calc::OpenResult::read, name, std::move(*bytes)};
}

}  // namespace

TForm3::TForm3(std::unique_ptr<web::Dialogs> dialogs)
    : web::PageWindow(description(),
                      dialogs ? std::move(dialogs) : std::make_unique<web::MessageBoxes>(web::TitledBy::mainPage)),
      handlers_(*this),
      pasteKey_(description(), [this](std::string_view button) { press(button); }),
      table_(tableName(), true),
      separator_(web::browserDecimalSeparator()) {
    placeTable();
    handlers_.start();
    start(web::clicksOfButtons(description(), [this](std::string_view button) { handlers_.press(button); }));
}

void TForm3::listenToOwnEvents() {
    web::listen(val::global(), "resize", [this](val) { FormResize(); });
    table_.listen();
    pasteKey_.listen();
    web::listen(web::elementById(tableName()), "click", [this](val event) {
        if (const std::optional<std::size_t> column = web::headerColumnClicked(event)) {
            handle([this, column = *column] { handlers_.headerClicked(column); });
        }
    });
    web::listen(web::document(), "dragover", [](val event) { web::allowFileDrop(event); });
    web::listen(web::document(), "drop", [this](val event) {
        const val file = web::droppedFile(event);
        if (!file.isNull()) openGiven(file);
    });
    web::listenToLaunchedFiles([this](val fileHandle) {
        handle([this, fileHandle] {
            const val file = web::fileOfHandle(fileHandle);
            if (file.isNull()) {
                handlers_.openFile({calc::OpenResult::failed, fileHandle["name"].as<std::string>(), {}});
            } else {
                handlers_.openFile(readGiven(file));
            }
        });
    });
    web::listen(val::global(), "languagechange", [this](val) { separator_ = web::browserDecimalSeparator(); });
}

void TForm3::openGiven(val file) {
    handle([this, file] { handlers_.openFile(readGiven(file)); });
}

std::string TForm3::text(std::string_view field) const { return web::elementById(field)["value"].as<std::string>(); }

bool TForm3::elementResistanceTicked() const { return web::elementById("CBElementresistenz")["checked"].as<bool>(); }

rtl::Separator TForm3::decimalSeparator() const { return separator_; }

void TForm3::showNotice(std::string_view text) { dialogs().showNotice(web::utf16(text)); }

void TForm3::showError(std::string_view boxText) { dialogs().showError(web::utf16(boxText)); }

// The rows are made as the table scrolls to them, from the handlers' table
// and order, which stay until they show the next. Whether a column is
// aligned to the right is decided once, over all its rows.
void TForm3::showTable(const calc::BattleTable& table, std::span<const std::size_t> order,
                       std::optional<calc::SortKey> sorted) {
    const std::vector<std::string> header = calc::battleHeader(table);
    auto right = std::make_shared<std::vector<bool>>(header.size());
    for (std::size_t c = 0; c < header.size(); ++c) (*right)[c] = calc::battleRightAligned(table, c);
    std::optional<web::SortMark> mark;
    if (sorted) mark = web::SortMark{sorted->column, sorted->descending};
    table_.show(
        header, order.size(), [&table, order](std::size_t r) { return calc::battleCells(table, table.rows[order[r]]); },
        [right](std::size_t column) { return column < right->size() && (*right)[column]; }, mark);
}

void TForm3::enable(std::string_view button, bool enabled) { web::elementById(button).set("disabled", !enabled); }

// Ctrl+V in the table brings its text with the paste; the button asks the
// browser, which may refuse.
std::optional<std::string> TForm3::clipboardText() {
    if (pasteKey_.pastedText()) return pasteKey_.pastedText();
    std::optional<std::string> text = web::readClipboard();
    if (!text) throw rtl::Failure(clipboardReadRefused);
    return text;
}

bool TForm3::copyToClipboard(std::string_view text) { return web::writeToClipboard(std::string(text)); }

calc::OpenResult TForm3::open() {
    const val file = web::chooseFile(web::acceptedNames(battle::openFileTypes));
    if (file.isNull()) return {};
    return readGiven(file);
}

calc::SaveResult TForm3::save(std::string_view bytes) {
    web::download(std::string(bytes), battle::suggestedFileName, web::csvFileType);
    return {calc::SaveResult::saved, battle::suggestedFileName};
}

// The client area is what the viewport leaves below the title bar, at least
// the window's minimum; the table takes its region of it.
void TForm3::FormResize() {
    placeTable();
    table_.showRowsInView();
}

void TForm3::placeTable() {
    const val client = web::elementById(description().properties.name);
    web::fitWindow(client["parentElement"], description());
    web::place(web::elementById(tableName()),
               battle::tableRegion(client["clientWidth"].as<int>(), client["clientHeight"].as<int>()));
}

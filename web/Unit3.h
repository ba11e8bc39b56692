#pragma once
// The Kampftabelle as a page of its own: what the browser does for the
// window's behaviour (calc/battle_handlers.h), which is the core's. It fills
// the page's viewport and follows its size; a file dropped onto the page, or
// one the installed app is opened with, is opened as Öffnen opens one.
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <emscripten/val.h>

#include "calc/battle_handlers.h"
#include "calc/battle_window.h"
#include "rtl/decimal_separator.h"
#include "web/dialogs.h"
#include "web/page_window.h"
#include "web/paste_key.h"
#include "web/table_view.h"

class TForm3 final : public calc::BattleWindow, public web::PageWindow {
public:
    // Attaches the window to the page's elements (web/markup.h), opens it
    // (no table, the buttons that need one greyed), puts the focus in the
    // first tab stop unless the page's start script has, and answers the
    // presses made while the program loaded. Without dialogs the window uses
    // the page's boxes, titled as the main window's.
    explicit TForm3(std::unique_ptr<web::Dialogs> dialogs = nullptr);

    // calc::BattleWindow
    std::string text(std::string_view field) const override;
    bool elementResistanceTicked() const override;
    rtl::Separator decimalSeparator() const override;
    void showNotice(std::string_view text) override;
    void showError(std::string_view boxText) override;
    void showTable(const calc::BattleTable& table, std::span<const std::size_t> order,
                   std::optional<calc::SortKey> sorted) override;
    void enable(std::string_view button, bool enabled) override;
    std::optional<std::string> clipboardText() override;
    bool copyToClipboard(std::string_view text) override;
    calc::OpenResult open() override;
    calc::SaveResult save(std::string_view bytes) override;

private:
    void listenToOwnEvents() override;
    void FormResize();
    void placeTable();
    void openGiven(emscripten::val file);

    calc::BattleHandlers handlers_;
    web::PasteKey pasteKey_;
    web::TableView table_;
    rtl::Separator separator_;
};

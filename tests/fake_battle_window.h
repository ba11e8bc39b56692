#pragma once
// A Kampftabelle for driving its handlers in tests: fields in members, the
// clipboard, the file to open and the save's answer set by the test, and
// everything shown, enabled, copied and saved recorded.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "calc/battle_window.h"
#include "form/battle_window.h"

namespace test {

class FakeBattleWindow : public calc::BattleWindow {
public:
    // The window as it opens: the description's starting texts.
    FakeBattleWindow() {
        for (const form::Control& control : form::battleWindow.controls) {
            if (control.kind == form::Kind::Edit) fields[control.name] = control.caption;
        }
    }

    // What showTable was given, as the window would show it.
    struct Shown {
        std::vector<std::string> header;
        std::vector<std::vector<std::string>> rows;  // in the order shown
        std::optional<calc::SortKey> sorted;
    };

    std::map<std::string, std::string, std::less<>> fields;
    bool ticked = false;
    rtl::Separator separator = U',';
    std::vector<std::string> notices, errors;
    std::vector<Shown> shown;
    std::map<std::string, bool, std::less<>> enabled;
    std::optional<std::string> clipboard;  // what Einfügen finds, and what Kopieren leaves
    bool clipboardTakes = true;
    calc::OpenResult toOpen;
    int opened = 0;
    calc::SaveResult saveResult{calc::SaveResult::saved, "Kampftabelle.csv"};
    std::optional<std::string> savedBytes;

    std::string text(std::string_view field) const override {
        const auto it = fields.find(field);
        return it == fields.end() ? std::string{} : it->second;
    }
    bool elementResistanceTicked() const override { return ticked; }
    rtl::Separator decimalSeparator() const override { return separator; }
    void showNotice(std::string_view text) override { notices.emplace_back(text); }
    void showError(std::string_view boxText) override { errors.emplace_back(boxText); }
    void showTable(const calc::BattleTable& table, std::span<const std::size_t> order,
                   std::optional<calc::SortKey> sorted) override {
        Shown now{calc::battleHeader(table), {}, sorted};
        for (std::size_t index : order) now.rows.push_back(calc::battleCells(table, table.rows.at(index)));
        shown.push_back(std::move(now));
    }
    void enable(std::string_view button, bool on) override { enabled[std::string(button)] = on; }
    std::optional<std::string> clipboardText() override { return clipboard; }
    bool copyToClipboard(std::string_view text) override {
        if (clipboardTakes) clipboard = std::string(text);
        return clipboardTakes;
    }
    calc::OpenResult open() override {
        ++opened;
        return toOpen;
    }
    calc::SaveResult save(std::string_view bytes) override {
        savedBytes = std::string(bytes);
        return saveResult;
    }
};

}  // namespace test

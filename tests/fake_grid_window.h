/*
 * Stands in for the toolkit's side of the window, so the handlers can run without a screen. A test
 * sets the public members, calls a handler, and then reads the recording members. The handlers
 * read the settings afresh through the const overrides, so a change between two calls takes effect
 * at the next one. Notices, errors and shown grids pile up in call order, while button states,
 * clipboard and saved bytes keep just the latest value.
 */
#pragma once
// A Kreuztabelle for driving its handlers in tests: fields and choices in
// members, and everything shown, enabled, copied and saved recorded.
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "calc/grid_window.h"
#include "form/grid_window.h"

namespace test {

class FakeGridWindow : public calc::GridWindow {
public:
    // The window as it opens: the description's starting texts, nothing chosen.
    FakeGridWindow() {
        for (const form::Control& control : form::gridWindow.controls) {
            if (control.kind == form::Kind::Edit) fields[control.name] = control.caption;
        }
    }

    // Holds copies, so an entry still tells what was shown after the handlers have moved on to
    // another grid.
    struct Shown {
        calc::Grid grid;
        form::heat::HeatMap colours;
    };

    std::map<std::string, std::string, std::less<>> fields;
    std::map<std::string, std::size_t, std::less<>> chosen;
    bool ticked = false;
    rtl::Separator separator = U',';
    bool forced = false;
    std::vector<std::string> notices, errors;
    std::vector<Shown> shown;
    // A button the handlers have not touched has no entry, so comparing the whole map also shows
    // which buttons were set.
    std::map<std::string, bool, std::less<>> enabled;
    bool clipboardTakes = true;
    std::optional<std::string> clipboard;
    calc::SaveResult saveResult{calc::SaveResult::saved, "Kreuztabelle.csv"};
    std::optional<std::string> savedBytes;  // handed to save, whatever it answered

    std::string text(std::string_view field) const override {
        const auto it = fields.find(field);
        return it == fields.end() ? std::string{} : it->second;
    }
    std::size_t chosenIndex(std::string_view dropDown) const override {
        const auto it = chosen.find(dropDown);
        // No entry means nothing chosen: the largest std::size_t, which lies past the end of a
        // list.
        return it == chosen.end() ? static_cast<std::size_t>(-1) : it->second;
    }
    void choose(std::string_view dropDown, std::size_t index) override { chosen[std::string(dropDown)] = index; }
    bool elementResistanceTicked() const override { return ticked; }
    rtl::Separator decimalSeparator() const override { return separator; }
    bool forcedColours() const override { return forced; }
    void showNotice(std::string_view text) override { notices.emplace_back(text); }
    void showError(std::string_view boxText) override { errors.emplace_back(boxText); }
    void showGrid(const calc::Grid& grid, const form::heat::HeatMap& colours) override {
        shown.push_back({grid, colours});
    }
    void enable(std::string_view button, bool on) override { enabled[std::string(button)] = on; }
    bool copyToClipboard(std::string_view text) override {
        // A refusal leaves the earlier clipboard text in place.
        if (clipboardTakes) clipboard = std::string(text);
        return clipboardTakes;
    }
    calc::SaveResult save(std::string_view bytes) override {
        savedBytes = std::string(bytes);
        return saveResult;
    }
};

}  // namespace test

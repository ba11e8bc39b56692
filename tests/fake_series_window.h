#pragma once
// A series window for driving its handlers in tests: fields and the choice in
// members, and everything shown, enabled, copied and saved recorded.
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "calc/series_window.h"
#include "form/series_window.h"

namespace test {

class FakeSeriesWindow : public calc::SeriesWindow {
public:
    // The window as it opens: the description's starting texts.
    FakeSeriesWindow() {
        for (const form::Control& control : form::seriesWindow.controls) {
            if (control.kind == form::Kind::Edit) fields[control.name] = control.caption;
        }
    }

    std::map<std::string, std::string, std::less<>> fields;
    std::size_t chosen = 99;  // nothing chosen until the handlers choose
    bool ticked = false;
    rtl::Separator separator = U',';
    std::vector<std::string> notices, errors;
    std::vector<calc::Series> shown;
    std::map<std::string, bool, std::less<>> enabled;
    bool clipboardTakes = true;
    std::optional<std::string> clipboard;
    calc::SaveResult saveResult{calc::SaveResult::saved, "Werteverlauf.csv"};
    std::optional<std::string> savedBytes;  // handed to save, whatever it answered

    std::string text(std::string_view field) const override {
        const auto it = fields.find(field);
        return it == fields.end() ? std::string{} : it->second;
    }
    std::size_t chosenIndex() const override { return chosen; }
    void choose(std::size_t index) override { chosen = index; }
    bool elementResistanceTicked() const override { return ticked; }
    rtl::Separator decimalSeparator() const override { return separator; }
    void showNotice(std::string_view text) override { notices.emplace_back(text); }
    void showError(std::string_view boxText) override { errors.emplace_back(boxText); }
    void showSeries(const calc::Series& series) override { shown.push_back(series); }
    void enable(std::string_view button, bool on) override { enabled[std::string(button)] = on; }
    bool copyToClipboard(std::string_view text) override {
        if (clipboardTakes) clipboard = std::string(text);
        return clipboardTakes;
    }
    calc::SaveResult save(std::string_view bytes) override {
        savedBytes = std::string(bytes);
        return saveResult;
    }
};

}  // namespace test

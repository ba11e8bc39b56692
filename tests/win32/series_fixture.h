#pragma once
// The series window with recording boxes and a save dialog that answers with
// a path the test chooses, and helpers that read its table.
#include <windows.h>

#include <commctrl.h>

#include <optional>
#include <string>
#include <vector>

#include "calc/series.h"
#include "form/series_window.h"
#include "win32/Unit2.h"
#include "window_fixture.h"

namespace test {

class SavingDialogs final : public RecordingDialogs {
public:
    SavingDialogs(DialogRecord& record, std::optional<std::wstring>& path, int& asked)
        : RecordingDialogs(record), path_(path), asked_(asked) {}
    std::optional<std::wstring> chooseSaveFile(HWND, const win32::FileDialog&) override {
        ++asked_;
        return path_;
    }

private:
    std::optional<std::wstring>& path_;
    int& asked_;
};

struct SeriesForm {
    SeriesForm() : window(std::make_unique<SavingDialogs>(record, savePath, saveAsked)) {}

    HWND handle() const { return window.handle(); }
    HWND control(const char* name) const { return window.control(name); }
    std::string text(const char* name) const { return textOf(control(name)); }
    void setText(const char* name, std::string_view text) const { setTextOf(control(name), text); }

    [[nodiscard]] bool showActive() {
        window.show();
        return becomesActive(handle());
    }

    std::string focusName() const {
        const HWND focused = GetFocus();
        for (const form::Control& c : form::seriesWindow.controls) {
            if (control(c.name) == focused) return c.name;
        }
        return {};
    }

    void pump() const { test::pump(handle()); }

    // The field to vary, by its place in the drop-down.
    void choose(std::size_t choice) const { SendMessageW(control("DDFeld"), CB_SETCURSEL, choice, 0); }

    // Back to the starting texts, the first choice, nothing recorded, no file
    // chosen, the focus in EATK.
    void restart() {
        for (const form::Control& c : form::seriesWindow.controls) {
            if (c.kind == form::Kind::Edit) setText(c.name, c.caption);
            if (c.kind == form::Kind::CheckBox) SendMessageW(control(c.name), BM_SETCHECK, BST_UNCHECKED, 0);
        }
        choose(form::series::startingChoice);
        SetFocus(control("EATK"));
        pump();
        record = {};
        savePath.reset();
        saveAsked = 0;
    }

    DialogRecord record;
    std::optional<std::wstring> savePath;
    int saveAsked = 0;
    TForm2 window;
};

using SharedSeriesTest = SharedWindowTest<SeriesForm>;

// Writes the inputs into the window's fields, its check box and its drop-down.
inline void enter(const SeriesForm& form, const calc::SeriesInputs& inputs) {
    for (calc::Field field : calc::inputFields) {
        form.setText(std::string(calc::fieldName(field)).c_str(), inputs.text(field));
    }
    SendMessageW(form.control("CBElementresistenz"), BM_SETCHECK,
                 inputs.elementResistanceTicked ? BST_CHECKED : BST_UNCHECKED, 0);
    for (std::size_t choice = 0; choice < form::series::choices.size(); ++choice) {
        if (calc::fieldName(inputs.varied) == form::series::choices[choice].field) form.choose(choice);
    }
    form.setText("EVon", inputs.from);
    form.setText("EBis", inputs.to);
    form.setText("ESchritt", inputs.step);
}

// A typical series: DEF from 0 to 400 in steps of 10 against ATK 120,
// Waffe 30, HP 500, Dex 60 and Agi 40.
inline calc::SeriesInputs typicalSeries(rtl::Separator separator) {
    calc::SeriesInputs inputs = calc::startingInputs(separator);
    inputs.text(calc::Field::EATK) = "120";
    inputs.text(calc::Field::EWaffe) = "30";
    inputs.text(calc::Field::EHP) = "500";
    inputs.text(calc::Field::EDex) = "60";
    inputs.text(calc::Field::EAgi) = "40";
    inputs.varied = calc::Field::EDEF;
    inputs.from = "0";
    inputs.to = "400";
    inputs.step = "10";
    return inputs;
}

// What the report-view list shows: its header and every row's cells, the
// stand-in column of no width left out.
struct ListedTable {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
};

inline ListedTable listedTable(HWND list) {
    ListedTable table;
    const HWND header = ListView_GetHeader(list);
    const int columns = Header_GetItemCount(header);
    for (int c = 1; c < columns; ++c) {
        wchar_t text[256] = {};
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT;
        column.pszText = text;
        column.cchTextMax = 256;
        ListView_GetColumn(list, c, &column);
        table.header.push_back(win32::narrow(text));
    }
    const int rows = ListView_GetItemCount(list);
    for (int r = 0; r < rows; ++r) {
        std::vector<std::string> cells;
        for (int c = 1; c < columns; ++c) {
            wchar_t text[1024] = {};
            ListView_GetItemText(list, r, c, text, 1024);
            cells.push_back(win32::narrow(text));
        }
        table.rows.push_back(std::move(cells));
    }
    return table;
}

}  // namespace test

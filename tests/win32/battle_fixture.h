#pragma once
// The Kampftabelle with recording boxes and open and save dialogs that answer
// with paths the test chooses, a small table of matchups, and what the
// window's table is to show of it.
#include <windows.h>

#include <commctrl.h>

#include <optional>
#include <string>
#include <vector>

#include "calc/battle_table.h"
#include "form/battle_window.h"
#include "series_fixture.h"
#include "system_fixtures.h"
#include "win32/Unit3.h"
#include "window_fixture.h"

namespace test {

// What the dialogs were asked, by their titles.
class FileDialogs final : public RecordingDialogs {
public:
    FileDialogs(DialogRecord& record, std::optional<std::wstring>& openPath, std::optional<std::wstring>& savePath,
                std::vector<std::string>& asked)
        : RecordingDialogs(record), openPath_(openPath), savePath_(savePath), asked_(asked) {}
    std::optional<std::wstring> chooseOpenFile(HWND, const win32::FileDialog& dialog) override {
        asked_.push_back(dialog.title);
        return openPath_;
    }
    std::optional<std::wstring> chooseSaveFile(HWND, const win32::FileDialog& dialog) override {
        asked_.push_back(dialog.title);
        return savePath_;
    }

private:
    std::optional<std::wstring>& openPath_;
    std::optional<std::wstring>& savePath_;
    std::vector<std::string>& asked_;
};

struct BattleForm {
    explicit BattleForm(win32::SystemLibrary& shell = win32::shell())
        : window(std::make_unique<FileDialogs>(record, openPath, savePath, asked), shell) {}

    HWND handle() const { return window.handle(); }
    HWND control(std::string_view name) const { return window.control(name); }
    HWND list() const { return control("SGKampf"); }
    std::string text(const char* name) const { return textOf(control(name)); }
    void setText(const char* name, std::string_view text) const { setTextOf(control(name), text); }

    [[nodiscard]] bool showActive() {
        window.show();
        return becomesActive(handle());
    }

    std::string focusName() const {
        const HWND focused = GetFocus();
        for (const form::Control& c : form::battleWindow.controls) {
            if (control(c.name) == focused) return c.name;
        }
        return {};
    }

    void pump() const { test::pump(handle()); }

    // The starting texts, ATK 120 and Waffe 35 typed, nothing recorded, no
    // file chosen, the focus in EATK; the table stays.
    void restart() {
        for (const form::Control& c : form::battleWindow.controls) {
            if (c.kind == form::Kind::Edit) setText(c.name, c.caption);
            if (c.kind == form::Kind::CheckBox) SendMessageW(control(c.name), BM_SETCHECK, BST_UNCHECKED, 0);
        }
        setText("EATK", "120");
        setText("EWaffe", "35");
        SetFocus(control("EATK"));
        pump();
        record = {};
        openPath.reset();
        savePath.reset();
        asked.clear();
    }

    // The fields' texts and the check box, as the rows' defaults.
    calc::Matchup defaults() const {
        calc::Matchup matchup;
        for (calc::Field field : calc::inputFields) {
            matchup.text(field) = text(std::string(calc::fieldName(field)).c_str());
        }
        matchup.elementResistanceTicked = SendMessageW(control("CBElementresistenz"), BM_GETCHECK, 0, 0) == BST_CHECKED;
        return matchup;
    }

    DialogRecord record;
    std::optional<std::wstring> openPath;
    std::optional<std::wstring> savePath;
    std::vector<std::string> asked;
    TForm3 window;
};

using SharedBattleTest = SharedWindowTest<BattleForm>;

// Enemies as a German spreadsheet saves them: a carried name, three of the
// fields, the check box in its words, a note that a spreadsheet would run as
// a formula, a decimal comma, and a row too short.
inline constexpr const char* enemies =
    "Gegner;DEF;HP;Ausweichrate (EVA);Elementresistenz?;Notiz\r\n"
    "Schleimling;4;30;5;nein;=1+1\r\n"
    "Moorhexe;14;160;12,5;ja;\r\n"
    "Golem;80;2000;0;x;schwer\r\n"
    "Zwerg;30\r\n";

// The table the window computes of those bytes with its fields as they are,
// in the order of that sort.
inline calc::BattleTable computedTable(const BattleForm& form, std::string_view bytes, rtl::Separator separator) {
    return calc::computeBattleTable(bytes, form.defaults(), separator);
}

inline ListedTable expectedListing(const calc::BattleTable& table, std::optional<calc::SortKey> key = std::nullopt) {
    ListedTable listed;
    listed.header = calc::battleHeader(table);
    for (const std::size_t index : calc::sortedOrder(table, key)) {
        listed.rows.push_back(calc::battleCells(table, table.rows[index]));
    }
    return listed;
}

inline void expectListed(HWND list, const ListedTable& expected) {
    const ListedTable listed = listedTable(list);
    EXPECT_EQ(listed.header, expected.header);
    ASSERT_EQ(listed.rows.size(), expected.rows.size());
    for (std::size_t r = 0; r < listed.rows.size(); ++r) EXPECT_EQ(listed.rows[r], expected.rows[r]) << "row " << r;
}

}  // namespace test

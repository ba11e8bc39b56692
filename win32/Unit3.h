#pragma once
// The Kampftabelle on Win32: its controls from the description, the table
// below them, and the toolkit's side of the behaviour
// (calc/battle_handlers.h): fields, boxes, greyed buttons, clipboard, the
// files to open and to save, and files dropped onto the window.
#include <windows.h>

#include <memory>
#include <string>

#include "calc/battle_handlers.h"
#include "calc/battle_window.h"
#include "win32/dialogs.h"
#include "win32/form_window.h"
#include "win32/report_list.h"
#include "win32/system_library.h"

class TForm3 final : public win32::FormWindow, public calc::BattleWindow {
public:
    // Without dialogs the window uses the real boxes, open and save dialogs;
    // tests pass their own, and a shell library to take dropped files with.
    explicit TForm3(std::unique_ptr<win32::Dialogs> dialogs = nullptr, win32::SystemLibrary& shell = win32::shell());
    ~TForm3() override;

    // A file named on the command line: computed at once, or its failure's box.
    void openFile(const std::wstring& path);

    const calc::BattleHandlers& handlers() const { return handlers_; }
    const win32::ReportList& list() const { return list_; }

    // calc::BattleWindow
    std::string text(std::string_view field) const override;
    bool elementResistanceTicked() const override;
    rtl::Separator decimalSeparator() const override { return separator(); }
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
    void attachControls() override;
    void FormCreate() override;
    void FormResize() override;
    std::optional<LRESULT> ownMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void clicked(std::string_view button) override { handlers_.press(button); }
    void enterInField() override { handlers_.enterInField(); }
    void copyKeyIn(std::string_view /*control*/) override { handlers_.copyInTable(); }
    void pasteKeyIn(std::string_view /*control*/) override { handlers_.pasteInTable(); }
    void columnClicked(std::string_view /*table*/, std::size_t column) override { handlers_.headerClicked(column); }
    void fileDropped(const std::wstring& path) override { openFile(path); }

    win32::SystemLibrary& shell_;
    win32::ReportList list_;
    calc::BattleHandlers handlers_{*this};
};

#pragma once
// The Kampftabelle: the main window's nine inputs and its check box, and a
// designer's table of matchups, one computed row each, pasted, opened or
// dropped. Its behaviour is the core's (calc/battle_handlers.h); the window
// gives it the toolkit's fields, boxes, table, clipboard and files.
#include <memory>

#include <QString>

#include "qt/save_dialog.h"
#include "qt/window_base.h"
#include "calc/battle_handlers.h"
#include "calc/battle_window.h"

namespace qt {
class TableView;
}  // namespace qt

class TForm3 final : public qt::WindowBase, public calc::BattleWindow {
    Q_OBJECT

public:
    // Without arguments the window uses the real boxes and file dialogs;
    // tests pass their own.
    explicit TForm3(std::unique_ptr<qt::Dialogs> dialogs = nullptr,
                    std::unique_ptr<qt::OpenDialog> openDialog = nullptr,
                    std::unique_ptr<qt::SaveDialog> saveDialog = nullptr);
    ~TForm3() override;

    // Opens the file as a dropped one: its rows, or the box saying it cannot be read.
    void openFile(const QString& path);
    const calc::BattleHandlers& handlers() const { return handlers_; }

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

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void connectHandlers();
    void placeTable();

    std::unique_ptr<qt::OpenDialog> openDialog_;
    std::unique_ptr<qt::SaveDialog> saveDialog_;
    qt::TableView* SGKampf_;
    calc::BattleHandlers handlers_;
};

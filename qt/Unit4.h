#pragma once
// The Kreuztabelle: the main window's nine inputs and its check box, a field
// down the rows and one along the columns with their ranges, the result to
// show, and the grid of results on its heat map with the legend below. Its
// behaviour is the core's (calc/grid_handlers.h); the window gives it the
// toolkit's fields, drop-downs, boxes, grid, clipboard and file.
#include <memory>

#include "qt/save_dialog.h"
#include "qt/window_base.h"
#include "calc/grid_handlers.h"
#include "calc/grid_window.h"

namespace qt {
class HeatLegend;
class TableView;
}  // namespace qt

class TForm4 final : public qt::WindowBase, public calc::GridWindow {
    Q_OBJECT

public:
    // Without arguments the window uses the real boxes and save dialog; tests
    // pass their own.
    explicit TForm4(std::unique_ptr<qt::Dialogs> dialogs = nullptr,
                    std::unique_ptr<qt::SaveDialog> saveDialog = nullptr);
    ~TForm4() override;

    const calc::GridHandlers& handlers() const { return handlers_; }
    qt::HeatLegend& legend() const { return *legend_; }

    // calc::GridWindow
    std::string text(std::string_view field) const override;
    std::size_t chosenIndex(std::string_view dropDown) const override;
    void choose(std::string_view dropDown, std::size_t index) override;
    bool elementResistanceTicked() const override;
    rtl::Separator decimalSeparator() const override { return separator(); }
    // Qt 6.4 cannot tell whether a high-contrast theme is on: never forced.
    bool forcedColours() const override { return false; }
    void showNotice(std::string_view text) override;
    void showError(std::string_view boxText) override;
    void showGrid(const calc::Grid& grid, const form::heat::HeatMap& colours) override;
    void enable(std::string_view button, bool enabled) override;
    bool copyToClipboard(std::string_view text) override;
    calc::SaveResult save(std::string_view bytes) override;

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fillDropDowns();
    void connectHandlers();
    void placeRegions();

    std::unique_ptr<qt::SaveDialog> saveDialog_;
    qt::TableView* SGKreuz_;
    qt::HeatLegend* legend_;
    calc::GridHandlers handlers_;
};

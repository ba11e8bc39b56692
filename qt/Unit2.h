#pragma once
// The series window "Werteverlauf": the main window's nine inputs and its
// check box, the field to vary with its range and step, and the rows of the
// series as a table and a chart. Its behaviour is the core's
// (calc/series_handlers.h); the window gives it the toolkit's fields, boxes,
// table, chart, clipboard and file.
#include <memory>

#include "qt/save_dialog.h"
#include "qt/window_base.h"
#include "calc/series_handlers.h"
#include "calc/series_window.h"

class QComboBox;

namespace qt {
class ChartView;
class TableView;
}  // namespace qt

class TForm2 final : public qt::WindowBase, public calc::SeriesWindow {
    Q_OBJECT

public:
    // Without arguments the window uses the real boxes and save dialog; tests
    // pass their own.
    explicit TForm2(std::unique_ptr<qt::Dialogs> dialogs = nullptr,
                    std::unique_ptr<qt::SaveDialog> saveDialog = nullptr);
    ~TForm2() override;

    // Fills the fields, the check box and the choice (the separator is the window's own).
    void setInputs(const calc::SeriesInputs& inputs);
    // The series the table and the chart show; no rows before the first Berechnen.
    const calc::Series& series() const { return handlers_.series(); }

    // calc::SeriesWindow
    std::string text(std::string_view field) const override;
    std::size_t chosenIndex() const override;
    void choose(std::size_t index) override;
    bool elementResistanceTicked() const override;
    rtl::Separator decimalSeparator() const override { return separator(); }
    void showNotice(std::string_view text) override;
    void showError(std::string_view boxText) override;
    void showSeries(const calc::Series& series) override;
    void enable(std::string_view button, bool enabled) override;
    bool copyToClipboard(std::string_view text) override;
    calc::SaveResult save(std::string_view bytes) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fillChoices();
    void connectHandlers();
    void placeRegions();

    std::unique_ptr<qt::SaveDialog> saveDialog_;
    QComboBox* DDFeld_;
    qt::TableView* SGVerlauf_;
    qt::ChartView* PBVerlauf_;
    calc::SeriesHandlers handlers_;
};

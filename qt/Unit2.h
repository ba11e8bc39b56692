#pragma once
// The series window "Werteverlauf": the main window's nine inputs and its
// check box, the field to vary with its range and step, and the rows of the
// series as a table and a chart. Berechnen computes, Kopieren puts the table
// on the clipboard, Speichern … writes it as CSV.
#include <memory>

#include "qt/save_dialog.h"
#include "qt/window_base.h"
#include "calc/series.h"

class QComboBox;
class QCheckBox;
class QLineEdit;
class QPushButton;

namespace qt {
class ChartView;
class SeriesTableView;
}  // namespace qt

class TForm2 final : public qt::WindowBase {
    Q_OBJECT

public:
    // Without arguments the window uses the real boxes and save dialog; tests
    // pass their own.
    explicit TForm2(std::unique_ptr<qt::Dialogs> dialogs = nullptr,
                    std::unique_ptr<qt::SaveDialog> saveDialog = nullptr);
    ~TForm2() override;

    // What the fields hold, exactly as typed, and the field chosen to vary.
    calc::SeriesInputs inputs() const;
    // Fills the fields, the check box and the choice (the separator is the window's own).
    void setInputs(const calc::SeriesInputs& inputs);
    // The series the table and the chart show; no rows before the first Berechnen.
    const calc::Series& series() const { return series_; }

    // The handlers of the window's buttons (form::series::clicks).
    void BBerechnenClick();  // Berechnen
    void BKopierenClick();  // Kopieren
    void BSpeichernClick();  // Speichern …

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void findControls();
    void connectHandlers();
    void showSeries(calc::Series computed);

    QLineEdit& edit(calc::Field field) const;
    QLineEdit& edit(std::string_view name) const;

    std::unique_ptr<qt::SaveDialog> saveDialog_;
    QCheckBox* CBElementresistenz_ = nullptr;
    QComboBox* DDFeld_ = nullptr;
    QPushButton* enterButton_ = nullptr;
    qt::SeriesTableView* SGVerlauf_ = nullptr;
    qt::ChartView* PBVerlauf_ = nullptr;
    calc::Series series_;
};

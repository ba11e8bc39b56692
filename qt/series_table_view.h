#pragma once
// The series window's table: a read-only grid over the series, one line per
// row. Its copy key is the window's (qt/window_base.h): Ctrl+C presses
// Kopieren, which copies the whole table rather than one cell.
#include <QTableView>

namespace qt {

class SeriesModel;

class SeriesTableView final : public QTableView {
    Q_OBJECT

public:
    explicit SeriesTableView(QWidget* parent);

    SeriesModel& series() const { return *model_; }

    // Fits the columns to the header and the first rows (measuring every
    // row of a long series would take longer than filling it).
    void fitColumns();

private:
    SeriesModel* model_;
};

}  // namespace qt

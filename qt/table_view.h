#pragma once
// A window's table: a read-only grid of texts, one line per row, the header
// above. A copy key the description gives the table is the window's
// (qt/window_base.h): in the series window Ctrl+C presses Kopieren, which
// copies the whole table rather than one cell.
#include <QTableView>

#include "qt/table_model.h"

namespace qt {

class TableView final : public QTableView {
    Q_OBJECT

public:
    explicit TableView(QWidget* parent);

    // Shows the table, its columns fitted to the header and the first rows
    // (measuring every row of a long table would take longer than filling it).
    void showTable(TableModel::Table table);

    const TableModel& content() const { return *model_; }

private:
    TableModel* model_;
};

}  // namespace qt

#pragma once
// A table of texts as a window's table shows it: the header row, then the
// rows, each column's cells left- or right-aligned; a grid adds headers down
// the left, a corner above them, each cell's colours and its hint. Cells are
// made into the toolkit's strings only when the view asks for them, so a
// thousand rows fill at once.
#include <string>
#include <vector>

#include <QAbstractTableModel>

#include "form/heat_map.h"

namespace qt {

class TableModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    using Cells = std::vector<std::string>;  // UTF-8, one per column

    struct Table {
        Cells header;
        std::vector<Cells> rows;        // as many cells as the header; may be none
        std::vector<bool> rightAligned;  // per column
        Cells rowHeader;     // one per row down the left; none: no headers there
        std::string corner;  // above the row headers
        // Per cell, row by row; none: the system's colours, and only a long
        // last cell as its tooltip.
        std::vector<form::heat::CellColours> colours;
        Cells hints;  // a cell's tooltip and accessible description
    };

    using QAbstractTableModel::QAbstractTableModel;

    // Replaces what the table shows.
    void setTable(Table table);
    const Table& table() const { return table_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QVariant alignment(int column) const;
    QVariant look(const QModelIndex& index, int role) const;

    Table table_;
};

}  // namespace qt

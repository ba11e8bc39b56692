#pragma once
// The series as the table shows it: the header row, then one row per value
// of the varied field, the numbers right-aligned. Cells are made into the
// toolkit's strings only when the view asks for them, so a thousand rows
// fill at once.
#include <vector>

#include <QAbstractTableModel>

#include "calc/series_table.h"

namespace qt {

class SeriesModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    // Replaces the table's rows with the series' (none before the first).
    void setSeries(const calc::Series& series);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    calc::SeriesTableRow header_ = calc::seriesHeader(calc::Field::EATK);
    std::vector<calc::SeriesTableRow> rows_;
};

}  // namespace qt

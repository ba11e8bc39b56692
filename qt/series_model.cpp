#include "qt/series_model.h"

namespace qt {
namespace {

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QVariant alignment(int column) {
    const Qt::Alignment side = calc::rightAligned(static_cast<std::size_t>(column)) ? Qt::AlignRight : Qt::AlignLeft;
    return QVariant::fromValue(side | Qt::AlignVCenter);
}

}  // namespace

void SeriesModel::setSeries(const calc::Series& series) {
    beginResetModel();
    header_ = calc::seriesHeader(series.varied);
    rows_.clear();
    rows_.reserve(series.rows.size());
    for (const calc::SeriesRow& row : series.rows) rows_.push_back(calc::seriesCells(row));
    endResetModel();
}

int SeriesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int SeriesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(calc::seriesTableColumns);
}

QVariant SeriesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole) return fromUtf8(rows_[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(index.column())]);
    if (role == Qt::TextAlignmentRole) return alignment(index.column());
    return {};
}

QVariant SeriesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole) return fromUtf8(header_[static_cast<std::size_t>(section)]);
    if (role == Qt::TextAlignmentRole) return alignment(section);
    return {};
}

}  // namespace qt

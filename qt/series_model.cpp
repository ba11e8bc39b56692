/*
 * Serves a computed series to a view as a read-only table of texts. setSeries turns the header and
 * every row into cell texts once, and data and headerData then just look them up and convert them,
 * so nothing is calculated while the view paints. Header and cells share one alignment rule per
 * column.
 */
#include "qt/series_model.h"

#include "qt/text.h"

namespace qt {
namespace {

QVariant alignment(int column) {
    const Qt::Alignment side = calc::rightAligned(static_cast<std::size_t>(column)) ? Qt::AlignRight : Qt::AlignLeft;
    return QVariant::fromValue(side | Qt::AlignVCenter);
}

// A caption of several words on two lines, broken at the blank nearest its
// middle, so that the columns stay narrow.
QString onTwoLines(QString caption) {
    // For "ab cde f" the middle is 4 and the blanks are at 2 and 6, equally near; the tie goes to
    // the earlier, giving "ab" above "cde f". With a blank on one side only, that one is taken;
    // with none, the caption stays whole.
    const qsizetype middle = caption.size() / 2;
    const qsizetype before = caption.lastIndexOf(u' ', middle);
    const qsizetype after = caption.indexOf(u' ', middle);
    const qsizetype blank = before < 0 ? after : after < 0 || middle - before <= after - middle ? before : after;
    if (blank >= 0) caption[blank] = u'\n';
    return caption;
}

}  // namespace

void SeriesModel::setSeries(const calc::Series& series) {
    // Header and rows change together inside the reset, which makes attached views drop their old
    // indexes and read everything again.
    beginResetModel();
    header_ = calc::seriesHeader(series.varied);
    rows_.clear();
    rows_.reserve(series.rows.size());
    for (const calc::SeriesRow& row : series.rows) rows_.push_back(calc::seriesCells(row));
    endResetModel();
}

int SeriesModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells have no children in a flat table.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int SeriesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(calc::seriesTableColumns);
}

QVariant SeriesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const auto cell = [&] { return fromUtf8(rows_[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(index.column())]); };
    if (role == Qt::DisplayRole) return cell();
    if (role == Qt::ToolTipRole && index.column() + 1 == columnCount()) return cell();  // a long hint in full
    if (role == Qt::TextAlignmentRole) return alignment(index.column());
    return {};
}

QVariant SeriesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Row headers are left to the base class, which numbers them from 1.
    if (orientation != Qt::Horizontal) return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole) return onTwoLines(fromUtf8(header_[static_cast<std::size_t>(section)]));
    if (role == Qt::TextAlignmentRole) return alignment(section);
    return {};
}

}  // namespace qt

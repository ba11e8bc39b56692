#include "qt/table_model.h"

#include "qt/text.h"

namespace qt {
namespace {

// A caption of several words on two lines, broken at the blank nearest its
// middle, so that the columns stay narrow.
QString onTwoLines(QString caption) {
    const qsizetype middle = caption.size() / 2;
    const qsizetype before = caption.lastIndexOf(u' ', middle);
    const qsizetype after = caption.indexOf(u' ', middle);
    const qsizetype blank = before < 0 ? after : after < 0 || middle - before <= after - middle ? before : after;
    if (blank >= 0) caption[blank] = u'\n';
    return caption;
}

}  // namespace

void TableModel::setTable(Table table) {
    beginResetModel();
    table_ = std::move(table);
    endResetModel();
}

int TableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(table_.rows.size());
}

int TableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(table_.header.size());
}

QVariant TableModel::alignment(int column) const {
    const auto at = static_cast<std::size_t>(column);
    const bool right = at < table_.rightAligned.size() && table_.rightAligned[at];
    return QVariant::fromValue((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

QVariant TableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const auto cell = [&] {
        return fromUtf8(table_.rows[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(index.column())]);
    };
    if (role == Qt::DisplayRole) return cell();
    if (role == Qt::ToolTipRole && index.column() + 1 == columnCount()) return cell();  // a long last cell in full
    if (role == Qt::TextAlignmentRole) return alignment(index.column());
    return {};
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole) return onTwoLines(fromUtf8(table_.header[static_cast<std::size_t>(section)]));
    if (role == Qt::TextAlignmentRole) return alignment(section);
    return {};
}

}  // namespace qt

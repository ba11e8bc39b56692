/*
 * Serves a stored Table of UTF-8 texts to a Qt view. setTable replaces the whole table within a
 * model reset, and the view then fetches cells through data and headerData. Colours or hints make
 * data treat the table as a grid and pass those roles on to look; row headers are decided
 * separately, by rowHeader.
 */
#include "qt/table_model.h"

#include <QColor>

#include "qt/text.h"

namespace qt {
namespace {

// A caption of several words on two lines, broken at the blank nearest its
// middle, so that the columns stay narrow.
QString onTwoLines(QString caption) {
    const qsizetype middle = caption.size() / 2;
    const qsizetype before = caption.lastIndexOf(u' ', middle);
    const qsizetype after = caption.indexOf(u' ', middle);
    // On a tie the earlier blank wins: "Wert pro Zug" has its middle at 6 and blanks at 4 and 8,
    // so it breaks after "Wert". A single word finds no blank and stays whole.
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
    // Cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(table_.rows.size());
}

int TableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(table_.header.size());
}

QVariant TableModel::alignment(int column) const {
    const auto at = static_cast<std::size_t>(column);
    // Columns beyond the end of rightAligned count as left-aligned.
    const bool right = at < table_.rightAligned.size() && table_.rightAligned[at];
    return QVariant::fromValue((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

// A painted cell's background and text colour; a hint where the cell has one.
QVariant TableModel::look(const QModelIndex& index, int role) const {
    // Colours and hints lie row by row in one flat list: with 5 columns, row 2, column 1 is entry
    // 11.
    const auto at = static_cast<std::size_t>(index.row()) * table_.header.size() + static_cast<std::size_t>(index.column());
    if (role == Qt::ToolTipRole || role == Qt::AccessibleDescriptionRole) {
        if (at >= table_.hints.size() || table_.hints[at].empty()) return {};
        return fromUtf8(table_.hints[at]);
    }
    if (at >= table_.colours.size() || !table_.colours[at].painted) return {};
    const form::Rgb rgb = role == Qt::BackgroundRole ? table_.colours[at].background : table_.colours[at].text;
    return QColor(rgb.red, rgb.green, rgb.blue);
}

QVariant TableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const auto cell = [&] {
        // Nothing is bounds-checked here, so each row needs as many cells as the header, which
        // sets the column count.
        return fromUtf8(table_.rows[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(index.column())]);
    };
    if (role == Qt::DisplayRole) return cell();
    if (role == Qt::TextAlignmentRole) return alignment(index.column());
    const bool grid = !table_.colours.empty() || !table_.hints.empty();
    if (role == Qt::ToolTipRole && !grid && index.column() + 1 == columnCount()) return cell();  // a long last cell in full
    if (grid && (role == Qt::ToolTipRole || role == Qt::AccessibleDescriptionRole || role == Qt::BackgroundRole ||
                 role == Qt::ForegroundRole)) {
        return look(index, role);
    }
    return {};
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    const auto at = static_cast<std::size_t>(section);
    if (orientation == Qt::Vertical) {
        // Rows without a header text fall back to Qt's own numbering, which starts at 1.
        if (at >= table_.rowHeader.size()) return QAbstractTableModel::headerData(section, orientation, role);
        if (role == Qt::DisplayRole) return fromUtf8(table_.rowHeader[at]);
        if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    if (role == Qt::DisplayRole) return onTwoLines(fromUtf8(table_.header[at]));
    if (role == Qt::TextAlignmentRole) return alignment(section);
    return {};
}

}  // namespace qt

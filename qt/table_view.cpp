#include "qt/table_view.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <QAbstractButton>
#include <QEvent>
#include <QHeaderView>
#include <QStyleOptionHeader>
#include <QStylePainter>

#include "qt/text.h"

namespace qt {
namespace {

// Rows measured to fit the columns: about a screenful.
constexpr int measuredRows = 60;

}  // namespace

TableView::TableView(QWidget* parent) : QTableView(parent), model_(new TableModel(this)) {
    setModel(model_);
    setEditTriggers(NoEditTriggers);
    setSelectionBehavior(SelectRows);
    setWordWrap(false);
    setTabKeyNavigation(false);  // Tab leaves the table for the next control
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setResizeContentsPrecision(measuredRows);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &TableView::reportClick);
    corner().installEventFilter(this);
}

QWidget& TableView::corner() const { return *findChild<QAbstractButton*>(); }

void TableView::showTable(TableModel::Table table, Fit fit) {
    const bool sameHeader = table.header == model_->table().header;
    std::vector<int> widths;
    if (fit == Fit::widenOnly && sameHeader) {
        for (int column = 0; column < model_->columnCount(); ++column) widths.push_back(columnWidth(column));
    }
    const bool grid = !table.rowHeader.empty();
    model_->setTable(std::move(table));
    verticalHeader()->setVisible(grid);
    horizontalHeader()->setStretchLastSection(!grid);
    setSelectionBehavior(grid ? SelectItems : SelectRows);
    showCorner();
    if (grid) {
        evenColumns();
    } else {
        resizeColumnsToContents();
    }
    for (std::size_t column = 0; column < widths.size(); ++column) {
        const int at = static_cast<int>(column);
        if (columnWidth(at) < widths[column]) setColumnWidth(at, widths[column]);
    }
}

// A grid's columns as wide as its widest header or cell, so that its cells
// line up as a chart's squares do; each different text is measured once (a
// grid holds few), and the cell of the widest asked for its whole size.
void TableView::evenColumns() {
    const TableModel::Table& table = model_->table();
    int widest = 0;
    for (int column = 0; column < model_->columnCount(); ++column) {
        widest = std::max(widest, horizontalHeader()->sectionSizeHint(column));
    }
    std::unordered_set<std::string_view> measured;
    int widestText = -1;
    QModelIndex widestCell;
    for (std::size_t row = 0; row < table.rows.size(); ++row) {
        for (std::size_t column = 0; column < table.rows[row].size(); ++column) {
            const std::string& cell = table.rows[row][column];
            if (!measured.insert(cell).second) continue;
            const int width = fontMetrics().horizontalAdvance(fromUtf8(cell));
            if (width > widestText) {
                widestText = width;
                widestCell = model_->index(int(row), int(column));
            }
        }
    }
    if (widestCell.isValid()) widest = std::max(widest, sizeHintForIndex(widestCell).width() + (showGrid() ? 1 : 0));
    for (int column = 0; column < model_->columnCount(); ++column) setColumnWidth(column, widest);
}

// The row headers are at least as wide as the corner's text.
void TableView::showCorner() {
    const QString text = fromUtf8(model_->table().corner);
    corner().setAccessibleName(text);
    verticalHeader()->setMinimumWidth(text.isEmpty() ? 0 : fontMetrics().horizontalAdvance(text) + 12);
    corner().update();
}

// The corner is painted as a header section with the corner's text; a click
// on it still selects every cell.
bool TableView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &corner() && event->type() == QEvent::Paint && !model_->table().corner.empty()) {
        paintCorner();
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

void TableView::paintCorner() {
    QWidget& cell = corner();
    QStylePainter painter(&cell);
    QStyleOptionHeader option;
    option.initFrom(&cell);
    option.rect = cell.rect();
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.text = fromUtf8(model_->table().corner);
    option.textAlignment = Qt::AlignCenter;
    painter.drawControl(QStyle::CE_Header, option);
}

void TableView::markSorted(std::optional<SortMark> mark) {
    mark_ = mark;
    showMark();
}

void TableView::showMark() {
    QHeaderView& header = *horizontalHeader();
    header.setSortIndicatorShown(mark_.has_value());
    if (mark_) header.setSortIndicator(mark_->column, mark_->descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

// The header turns its own mark on a click; the mark is what the window
// decides on the click, or stays as it was.
void TableView::reportClick(int column) {
    emit headerClicked(column);
    showMark();
}

}  // namespace qt

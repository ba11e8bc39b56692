#include "qt/table_view.h"

#include <vector>

#include <QHeaderView>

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
}

void TableView::showTable(TableModel::Table table, Fit fit) {
    const bool sameHeader = table.header == model_->table().header;
    std::vector<int> widths;
    if (fit == Fit::widenOnly && sameHeader) {
        for (int column = 0; column < model_->columnCount(); ++column) widths.push_back(columnWidth(column));
    }
    model_->setTable(std::move(table));
    resizeColumnsToContents();
    for (std::size_t column = 0; column < widths.size(); ++column) {
        const int at = static_cast<int>(column);
        if (columnWidth(at) < widths[column]) setColumnWidth(at, widths[column]);
    }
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

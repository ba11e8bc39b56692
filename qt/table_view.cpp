#include "qt/table_view.h"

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
}

void TableView::showTable(TableModel::Table table) {
    model_->setTable(std::move(table));
    resizeColumnsToContents();
}

}  // namespace qt

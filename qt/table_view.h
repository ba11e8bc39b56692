#pragma once
// A window's table: a read-only grid of texts, one line per row, the header
// above. A copy key the description gives the table is the window's
// (qt/window_base.h): in the series window Ctrl+C presses Kopieren, which
// copies the whole table rather than one cell. A click on a column's header
// is reported, and the header can mark the column the rows are sorted by.
// A grid's row headers stay in view down the left, as the header row does
// along the top, its corner named above them; its columns are all as wide
// as its widest.
#include <optional>

#include <QTableView>

#include "qt/table_model.h"

namespace qt {

// The column the rows are sorted by, and the direction.
struct SortMark {
    int column = 0;
    bool descending = false;
};

class TableView final : public QTableView {
    Q_OBJECT

public:
    // How the columns' widths follow a new table.
    enum class Fit {
        toContents,  // fitted anew
        widenOnly,   // with the same header, a column widens for a longer cell but never narrows
    };

    explicit TableView(QWidget* parent);

    // Shows the table, its columns fitted to the header and the first rows
    // (measuring every row of a long table would take longer than filling it).
    void showTable(TableModel::Table table, Fit fit = Fit::toContents);
    // Marks that column's header with the direction; none: no mark.
    void markSorted(std::optional<SortMark> mark);

    const TableModel& content() const { return *model_; }
    // The cell in the top left corner, between the two headers.
    QWidget& corner() const;
    std::optional<SortMark> sortMark() const { return mark_; }

signals:
    // A click on the header of that column.
    void headerClicked(int column);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showCorner();
    void evenColumns();
    void paintCorner();
    void reportClick(int column);
    void showMark();

    TableModel* model_;
    std::optional<SortMark> mark_;
};

}  // namespace qt

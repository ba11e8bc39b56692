#pragma once
// A window's table on the page (a Table control: a box that scrolls, holding
// a table, web/markup.h): its header row and its rows written in as markup,
// each cell's text shown literally, the right-aligned columns marked. Laying
// out thousands of rows takes the browser far longer than computing them, so
// only the rows in and around the box's view are made, the room of the
// others kept above and below them; as the box scrolls, the rows around its
// new view take their place. A sortable table has a button in each header
// cell, the sorted column marked with its direction.
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include <emscripten/val.h>

namespace web {

// A row's cells, and whether a column's cells are aligned to the right.
using Cells = std::span<const std::string>;
using RightAligned = std::function<bool(std::size_t column)>;

// The column a table is sorted by, and its direction.
struct SortMark {
    std::size_t column = 0;
    bool descending = false;
};

// The header row, also for the page's build; in a sortable table each
// header cell holds a button.
std::string headerRowMarkup(Cells header, const RightAligned& right, bool sortable = false,
                            std::optional<SortMark> sorted = std::nullopt);

// Appends the row at `index` (from 0, below the header).
void appendRowMarkup(std::string& markup, Cells cells, std::size_t index, const RightAligned& right);

// For a click in a table's box: the column of the header button clicked, if
// it was one.
std::optional<std::size_t> headerColumnClicked(emscripten::val event);

class TableView {
public:
    // The table control of that name.
    explicit TableView(const char* name, bool sortable = false) : name_(name), sortable_(sortable) {}

    // Shows the header and `count` rows, the cells of row r being rowCells(r),
    // which the view calls again as it makes the rows it scrolls to: what it
    // reads must stay until the next show.
    template <typename RowCells>
    void show(Cells header, std::size_t count, RowCells rowCells, RightAligned right,
              std::optional<SortMark> sorted = std::nullopt) {
        appendRow_ = [rowCells = std::move(rowCells), right](std::string& markup, std::size_t r) {
            appendRowMarkup(markup, rowCells(r), r, right);
        };
        put(headerRowMarkup(header, right, sortable_, sorted), count);
    }

    // Makes the rows from a screenful above what the box shows to two
    // below, unless they are made; the box's scroll and a new size call it.
    void showRowsInView();

    // Calls showRowsInView as the box scrolls.
    void listen();

private:
    struct Range {
        std::size_t first, end;
    };
    void put(const std::string& header, std::size_t count);
    Range rowsAround(double top, double height) const;
    std::size_t rowAt(double y) const;  // the row at that height below the header
    void makeRows(std::size_t first, std::size_t end);
    void keepRoomForOtherRows() const;

    const char* name_;
    bool sortable_;
    std::function<void(std::string&, std::size_t)> appendRow_;
    std::size_t rows_ = 0;
    std::size_t first_ = 0, end_ = 0;  // the rows made
    double rowHeight_ = 0;             // measured once, with the first row made
};

}  // namespace web

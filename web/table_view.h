#pragma once
// A window's table on the page (a Table control: a box that scrolls, holding
// a table, web/markup.h): its header row and its rows written in as markup,
// each cell's text shown literally, the right-aligned columns marked. Laying
// out a thousand rows takes the browser longer than all the rest of a press,
// so only the rows that fit the box at the top are laid out at once; the
// others stand in the document hidden, with their room kept below, and are
// shown as the box scrolls to them.
#include <cstddef>
#include <span>
#include <string>

namespace web {

// A row's cells, and whether a column's cells are aligned to the right.
using Cells = std::span<const std::string>;
using RightAligned = bool (*)(std::size_t column);

// The header row, also for the page's build.
std::string headerRowMarkup(Cells header, RightAligned right);

// Appends the row at `index` (from 0, below the header), hidden or laid out.
void appendRowMarkup(std::string& markup, Cells cells, std::size_t index, bool hidden, RightAligned right);

class TableView {
public:
    // The table control of that name.
    explicit TableView(const char* name) : name_(name) {}

    // Shows the header and `count` rows, the cells of row r being rowCells(r).
    template <typename RowCells>
    void show(Cells header, std::size_t count, RowCells&& rowCells, RightAligned right) {
        const std::size_t laidOut = rowsAtFirst(count);
        std::string rows;
        rows.reserve(count * 200);
        for (std::size_t r = 0; r < count; ++r) appendRowMarkup(rows, rowCells(r), r, r >= laidOut, right);
        put(headerRowMarkup(header, right), rows, count, laidOut);
    }

    // Lays out the hidden rows down to a screenful below what the box shows;
    // the box's scroll and a new size call it.
    void showRowsInView();

    // Calls showRowsInView as the box scrolls.
    void listen();

private:
    static std::size_t rowsAtFirst(std::size_t count);
    void put(const std::string& header, const std::string& rows, std::size_t count, std::size_t laidOut);
    void keepRoomForHiddenRows() const;

    const char* name_;
    std::size_t rows_ = 0;
    std::size_t shown_ = 0;  // the rows laid out, from the first
    double rowHeight_ = 0;
};

}  // namespace web

#pragma once
// A window's table: a report-view list that holds no items of its own (a
// virtual list), asking for each cell's text as it draws it. It shows any
// header, each column aligned as it is told, and an arrow in the header of
// the column the rows are sorted by.
#include <windows.h>

#include <commctrl.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace win32 {

class ReportList {
public:
    // The column the rows are sorted by, and the direction.
    struct Sorted {
        std::size_t column;
        bool descending;
    };

    // Takes over the report-view list the controls created.
    void attach(HWND list);
    // Shows the header and the rows (their cells row by row, as many per row
    // as the header has), each column as wide as its widest text.
    void show(std::vector<std::wstring> header, const std::vector<bool>& rightAligned, std::vector<std::wstring> cells,
              std::optional<Sorted> sorted = std::nullopt);
    // LVN_GETDISPINFOW: a cell's text.
    void answer(NMLVDISPINFOW& request) const;
    // Whether a header notice (HDN_BEGINTRACKW, HDN_DIVIDERDBLCLICKW) is about
    // the stand-in column, which keeps no width.
    static bool isStandIn(const NMHEADERW& notice) { return notice.iItem == 0; }
    // The list's column of the table's column `column`, and back; the
    // stand-in column is none of the table's.
    static int listColumn(std::size_t column) { return static_cast<int>(column) + 1; }
    static std::optional<std::size_t> tableColumn(int listColumn) {
        if (listColumn < 1) return std::nullopt;
        return static_cast<std::size_t>(listColumn - 1);
    }

    std::size_t columns() const { return header_.size(); }
    std::size_t rows() const { return columns() == 0 ? 0 : cells_.size() / columns(); }
    const std::wstring& cell(std::size_t row, std::size_t column) const { return cells_[row * columns() + column]; }

private:
    void showHeader(const std::vector<bool>& rightAligned);
    void showSortArrow(std::optional<Sorted> sorted);
    void fitColumns();

    HWND list_ = nullptr;
    int listColumns_ = 1;  // the stand-in's among them
    std::vector<std::wstring> header_;
    std::vector<std::wstring> cells_;  // row by row
};

}  // namespace win32

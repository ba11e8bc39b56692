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
#include <string_view>
#include <vector>

namespace win32 {

// The texts of a table's cells, row by row, converted from UTF-8 into one
// block, each ended by a NUL as the list takes it: ten thousand rows are a
// single allocation, not one per cell.
class CellTexts {
public:
    void reserve(std::size_t cells, std::size_t utf8Bytes);
    void add(std::string_view utf8);

    std::size_t size() const { return starts_.size() - 1; }
    const wchar_t* text(std::size_t cell) const { return block_.data() + starts_[cell]; }
    std::size_t length(std::size_t cell) const { return starts_[cell + 1] - starts_[cell] - 1; }

private:
    std::wstring block_;
    std::vector<std::size_t> starts_{0};  // each cell's start, and the end
};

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
    void show(std::vector<std::wstring> header, const std::vector<bool>& rightAligned, CellTexts cells,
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
    std::wstring_view cell(std::size_t row, std::size_t column) const {
        const std::size_t index = row * columns() + column;
        return {cells_.text(index), cells_.length(index)};
    }

private:
    void showHeader(const std::vector<bool>& rightAligned);
    void showSortArrow(std::optional<Sorted> sorted);
    void fitColumns();

    HWND list_ = nullptr;
    int listColumns_ = 1;  // the stand-in's among them
    std::vector<std::wstring> header_;
    CellTexts cells_;
};

}  // namespace win32

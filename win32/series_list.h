#pragma once
// The series window's table: a report-view list that holds no items of its
// own (a virtual list), asking for each cell's text as it draws it. The
// header row is the series' header, the number columns right-aligned.
#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "calc/series.h"

namespace win32 {

class SeriesList {
public:
    // Takes over the report-view list the controls created: its columns,
    // without captions until a series is shown.
    void attach(HWND list);
    // Shows the series' header and rows.
    void show(const calc::Series& series);
    // LVN_GETDISPINFOW: a cell's text.
    void answer(NMLVDISPINFOW& request) const;
    // Whether a header notice (HDN_BEGINTRACKW, HDN_DIVIDERDBLCLICKW) is about
    // the stand-in column, which keeps no width.
    static bool isStandIn(const NMHEADERW& notice);
    // The list's column of the table's column `column`.
    static int listColumn(std::size_t column) { return static_cast<int>(column) + 1; }

    std::size_t rows() const { return cells_.size() / columns(); }
    const std::wstring& cell(std::size_t row, std::size_t column) const { return cells_[row * columns() + column]; }

private:
    static std::size_t columns();
    void showHeader(calc::Field varied);
    void fitColumns();

    HWND list_ = nullptr;
    std::vector<std::wstring> header_;
    std::vector<std::wstring> cells_;  // row by row
};

}  // namespace win32

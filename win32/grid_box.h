#pragma once
// The Kreuztabelle's grid: a child window of its own that draws the corner,
// the column headers along the top and the row headers down the left, both
// kept in view as it scrolls, and every cell's text on its colours (the
// system's where a cell is not painted), numbers to the right. A cell's hint
// shows as a tooltip where the mouse points; the focused cell (moved with the
// arrow keys or a click) is told to screen readers with its row's and its
// column's header, its hint as the description.
#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/grid.h"
#include "form/heat_map.h"
#include "win32/report_list.h"

struct IAccPropServices;

namespace win32 {

// The class of the grid's child window, which the window registers and gives
// its table before its controls are created.
inline constexpr const wchar_t* gridClass = L"TGridBox";

class GridBox {
public:
    struct Cell {
        std::size_t row, column;
        friend bool operator==(const Cell&, const Cell&) = default;
    };

    GridBox() = default;
    GridBox(const GridBox&) = delete;
    GridBox& operator=(const GridBox&) = delete;
    ~GridBox();

    static void registerClass(HINSTANCE instance);

    // Takes over the window the controls created of that class.
    void attach(HWND box);
    void show(const calc::Grid& grid, const form::heat::HeatMap& colours);

    std::size_t rows() const { return rowHeaders_.size(); }
    std::size_t columns() const { return columnHeaders_.size(); }
    std::wstring_view corner() const { return corner_; }
    std::wstring_view rowHeader(std::size_t row) const { return rowHeaders_[row]; }
    std::wstring_view columnHeader(std::size_t column) const { return columnHeaders_[column]; }
    std::wstring_view cell(std::size_t row, std::size_t column) const {
        const std::size_t index = row * columns() + column;
        return {texts_.text(index), texts_.length(index)};
    }

    // Where a cell, a row's header and a column's header are drawn now, in the
    // box's client pixels; and the cell at a point, if any.
    RECT cellRect(Cell cell) const;
    RECT rowHeaderRect(std::size_t row) const;
    RECT columnHeaderRect(std::size_t column) const;
    std::optional<Cell> cellAt(POINT point) const;
    std::optional<Cell> focusedCell() const { return focused_; }
    HWND tooltip() const { return tooltip_; }

private:
    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    void measure();
    void updateScrollBars();
    void scrollTo(int x, int y);
    void onScroll(int bar, WORD request);
    void onKey(WPARAM key);
    void onMouseMove(POINT point);
    void focus(Cell cell);
    void bringIntoView(Cell cell);
    void announce();
    void paint(HDC target) const;
    void paintCells(HDC dc, const RECT& client) const;
    void paintHeaders(HDC dc, const RECT& client) const;
    SIZE view() const;  // the cells' part of the client area
    std::size_t firstColumnFrom(int x) const;

    HWND box_ = nullptr;
    HWND tooltip_ = nullptr;
    HFONT font_ = nullptr;  // the window's, not owned
    IAccPropServices* services_ = nullptr;

    std::wstring corner_, rowCaption_, columnCaption_;
    std::vector<std::wstring> rowHeaders_, columnHeaders_;
    CellTexts texts_;
    std::vector<std::string> hints_;  // UTF-8, turned into the system's text only when one is shown
    std::vector<form::heat::CellColours> colours_;

    int lineHeight_ = 20, padding_ = 4, rowHeaderWidth_ = 0;
    std::vector<int> columnLefts_{0};  // each column's left edge in the cells' area, and the end
    int scrollX_ = 0, scrollY_ = 0;
    std::pair<int, int> scrollBars_[2] = {{-1, -1}, {-1, -1}};  // each bar's extent and page as last set
    std::optional<Cell> focused_, hovered_;
};

}  // namespace win32

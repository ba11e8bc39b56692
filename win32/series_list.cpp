#include "win32/series_list.h"

#include <algorithm>

#include "calc/series_table.h"
#include "win32/wide_text.h"

namespace win32 {
namespace {

// Room beside a column's text for the list's own margins, in average
// characters.
constexpr int columnMargin = 3;

SIZE extentOf(HDC dc, const std::wstring& text) {
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size;
}

}  // namespace

std::size_t SeriesList::columns() { return calc::seriesTableColumns; }

// The list aligns its column 0 to the left whatever it is told, so column 0
// is a stand-in of no width that the user cannot widen, and the table's
// columns follow it, each with its own alignment.
void SeriesList::attach(HWND list) {
    list_ = list;
    ListView_SetExtendedListViewStyle(list_, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_DOUBLEBUFFER);
    LVCOLUMNW standIn{};
    standIn.mask = LVCF_WIDTH;
    ListView_InsertColumn(list_, 0, &standIn);
    for (std::size_t c = 0; c < columns(); ++c) {
        LVCOLUMNW column{};
        column.mask = LVCF_FMT | LVCF_WIDTH;
        column.fmt = calc::rightAligned(c) ? LVCFMT_RIGHT : LVCFMT_LEFT;
        ListView_InsertColumn(list_, listColumn(c), &column);
    }
}

bool SeriesList::isStandIn(const NMHEADERW& notice) { return notice.iItem == 0; }

void SeriesList::showHeader(calc::Field varied) {
    header_.clear();
    for (const std::string& caption : calc::seriesHeader(varied)) header_.push_back(widen(caption));
    for (std::size_t c = 0; c < columns(); ++c) {
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT;
        column.pszText = header_[c].data();
        ListView_SetColumn(list_, listColumn(c), &column);
    }
}

void SeriesList::show(const calc::Series& series) {
    cells_.clear();
    cells_.reserve(series.rows.size() * columns());
    for (const calc::SeriesRow& row : series.rows) {
        for (const std::string& cell : calc::seriesCells(row)) cells_.push_back(widen(cell));
    }
    showHeader(series.varied);
    ListView_SetItemCountEx(list_, static_cast<int>(series.rows.size()), 0);
    fitColumns();
    InvalidateRect(list_, nullptr, TRUE);
}

// Each column as wide as its caption or its longest text, whichever is
// wider; only the longest text of each column is measured.
void SeriesList::fitColumns() {
    HDC dc = GetDC(list_);
    const HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(list_, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    for (std::size_t c = 0; c < columns(); ++c) {
        const std::wstring* longest = &header_[c];
        for (std::size_t row = 0; row < rows(); ++row) {
            if (cell(row, c).size() > longest->size()) longest = &cell(row, c);
        }
        const LONG width = std::max(extentOf(dc, header_[c]).cx, extentOf(dc, *longest).cx);
        ListView_SetColumnWidth(list_, listColumn(c), width + columnMargin * metrics.tmAveCharWidth);
    }
    SelectObject(dc, previous);
    ReleaseDC(list_, dc);
}

void SeriesList::answer(NMLVDISPINFOW& request) const {
    LVITEMW& item = request.item;
    if (!(item.mask & LVIF_TEXT) || item.iItem < 0 || static_cast<std::size_t>(item.iItem) >= rows()) return;
    static const wchar_t nothing[] = L"";
    if (item.iSubItem <= 0 || static_cast<std::size_t>(item.iSubItem) > columns()) {
        item.pszText = const_cast<wchar_t*>(nothing);
        return;
    }
    item.pszText = const_cast<wchar_t*>(cell(static_cast<std::size_t>(item.iItem),
                                             static_cast<std::size_t>(item.iSubItem - 1)).c_str());
}

}  // namespace win32

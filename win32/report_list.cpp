#include "win32/report_list.h"

#include <algorithm>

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

// The list aligns its column 0 to the left whatever it is told, so column 0
// is a stand-in of no width that the user cannot widen, and the table's
// columns follow it, each with its own alignment.
void ReportList::attach(HWND list) {
    list_ = list;
    ListView_SetExtendedListViewStyle(list_, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_DOUBLEBUFFER);
    LVCOLUMNW standIn{};
    standIn.mask = LVCF_WIDTH;
    ListView_InsertColumn(list_, 0, &standIn);
    listColumns_ = 1;
}

// The list gets or loses columns until it has the header's.
void ReportList::showHeader(const std::vector<bool>& rightAligned) {
    const int wanted = listColumn(header_.size());
    for (; listColumns_ > wanted; --listColumns_) ListView_DeleteColumn(list_, listColumns_ - 1);
    for (; listColumns_ < wanted; ++listColumns_) {
        LVCOLUMNW column{};
        column.mask = LVCF_WIDTH;
        ListView_InsertColumn(list_, listColumns_, &column);
    }
    for (std::size_t c = 0; c < header_.size(); ++c) {
        LVCOLUMNW column{};
        column.mask = LVCF_FMT | LVCF_TEXT;
        column.fmt = c < rightAligned.size() && rightAligned[c] ? LVCFMT_RIGHT : LVCFMT_LEFT;
        column.pszText = header_[c].data();
        ListView_SetColumn(list_, listColumn(c), &column);
    }
}

// The arrow is the header's: only the sorted column has one.
void ReportList::showSortArrow(std::optional<Sorted> sorted) {
    const HWND header = ListView_GetHeader(list_);
    for (std::size_t c = 0; c < header_.size(); ++c) {
        HDITEMW item{};
        item.mask = HDI_FORMAT;
        Header_GetItem(header, listColumn(c), &item);
        item.fmt &= ~(HDF_SORTUP | HDF_SORTDOWN);
        if (sorted && sorted->column == c) item.fmt |= sorted->descending ? HDF_SORTDOWN : HDF_SORTUP;
        Header_SetItem(header, listColumn(c), &item);
    }
}

void ReportList::show(std::vector<std::wstring> header, const std::vector<bool>& rightAligned,
                      std::vector<std::wstring> cells, std::optional<Sorted> sorted) {
    header_ = std::move(header);
    cells_ = std::move(cells);
    showHeader(rightAligned);
    showSortArrow(sorted);
    ListView_SetItemCountEx(list_, static_cast<int>(rows()), 0);
    fitColumns();
    InvalidateRect(list_, nullptr, TRUE);
}

// Each column as wide as its caption or its longest text, whichever is
// wider; only the longest text of each column is measured.
void ReportList::fitColumns() {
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

void ReportList::answer(NMLVDISPINFOW& request) const {
    LVITEMW& item = request.item;
    if (!(item.mask & LVIF_TEXT) || item.iItem < 0 || static_cast<std::size_t>(item.iItem) >= rows()) return;
    static const wchar_t nothing[] = L"";
    const std::optional<std::size_t> column = tableColumn(item.iSubItem);
    if (!column || *column >= columns()) {
        item.pszText = const_cast<wchar_t*>(nothing);
        return;
    }
    item.pszText = const_cast<wchar_t*>(cell(static_cast<std::size_t>(item.iItem), *column).c_str());
}

}  // namespace win32

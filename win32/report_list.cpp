#include "win32/report_list.h"

#include <algorithm>

namespace win32 {
namespace {

// Room beside a column's text for the list's own margins, in average
// characters.
constexpr int columnMargin = 3;

SIZE extentOf(HDC dc, std::wstring_view text) {
    SIZE size{};
    GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
    return size;
}

}  // namespace

void CellTexts::reserve(std::size_t cells, std::size_t utf8Bytes) {
    starts_.reserve(cells + 1);
    block_.reserve(utf8Bytes + cells);
}

// A UTF-8 text has at most as many UTF-16 units as bytes. Most cells are
// numbers: plain ASCII is copied, only the rest goes through the system's
// conversion, which costs a call into it for each cell.
void CellTexts::add(std::string_view utf8) {
    const std::size_t start = block_.size();
    block_.resize(start + utf8.size() + 1);
    wchar_t* target = block_.data() + start;
    std::size_t units = 0;
    if (std::ranges::all_of(utf8, [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        units = std::ranges::copy(utf8, target).out - target;
    } else {
        units = static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()),
                                                             target, static_cast<int>(utf8.size())));
    }
    block_.resize(start + units + 1);
    block_.back() = L'\0';
    starts_.push_back(block_.size());
}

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

void ReportList::show(std::vector<std::wstring> header, const std::vector<bool>& rightAligned, CellTexts cells,
                      std::optional<Sorted> sorted) {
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
        std::wstring_view longest = header_[c];
        for (std::size_t row = 0; row < rows(); ++row) {
            if (cell(row, c).size() > longest.size()) longest = cell(row, c);
        }
        const LONG width = std::max(extentOf(dc, header_[c]).cx, extentOf(dc, longest).cx);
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
    item.pszText = const_cast<wchar_t*>(cell(static_cast<std::size_t>(item.iItem), *column).data());
}

}  // namespace win32

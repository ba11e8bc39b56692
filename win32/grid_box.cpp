/*
 * Keeps a grid's texts, hints and colours, lays them out in columns of one width and lines of one
 * height, and scrolls, paints and announces them in one child window. attach ties the window to
 * the object, show copies a grid in, and messages then arrive through windowProcedure in dispatch.
 * Layout runs one way: measure sets line height, header width and column edges, updateScrollBars
 * and scrollTo follow from these, and painting and hit testing read them. Column edges are kept in
 * the cells' own pixels, before header sizes and scroll position are applied.
 */
#include "win32/grid_box.h"

#include <commctrl.h>
#include <oleacc.h>
#include <windowsx.h>

#include <algorithm>

#include "calc/series_table.h"
#include "win32/form_window.h"
#include "win32/painting.h"
#include "win32/wide_text.h"

namespace win32 {
namespace {

// Lines, pages and wheel notches scroll by these.
constexpr int wheelLines = 3;
constexpr int lineWidth = 40;
// A hint wraps at this width in pixels.
constexpr int tipWidth = 480;

SIZE extentOf(HDC dc, std::wstring_view text) {
    SIZE size{};
    GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
    return size;
}

// Leaves `padding` free on both sides and ends a text that is too wide with an ellipsis.
// DT_NOPREFIX draws an ampersand as it is, and DT_VCENTER takes effect only together with
// DT_SINGLELINE.
void drawTextIn(HDC dc, RECT rect, std::wstring_view text, UINT align, int padding) {
    InflateRect(&rect, -padding, 0);
    DrawTextW(dc, text.data(), static_cast<int>(text.size()), &rect,
              align | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
}

// A cell's rectangle without its right and bottom line, which the grid's
// lines take.
RECT inner(RECT rect) {
    --rect.right;
    --rect.bottom;
    return rect;
}

}  // namespace

// Neither window is destroyed here. The box holds a plain pointer to this object until
// WM_NCDESTROY, so it has to be gone before the object is.
GridBox::~GridBox() {
    if (services_) services_->Release();
}

void GridBox::registerClass(HINSTANCE instance) {
    WNDCLASSEXW info{};
    // A class already registered is left as it is, so calling again does no harm.
    if (GetClassInfoExW(instance, gridClass, &info)) return;
    info.cbSize = sizeof info;
    info.style = CS_DBLCLKS;
    info.lpfnWndProc = windowProcedure;
    info.hInstance = instance;
    info.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    info.lpszClassName = gridClass;
    RegisterClassExW(&info);
}

// The tooltip covers the whole box; its text follows the cell pointed at.
void GridBox::attach(HWND box) {
    box_ = box;
    // Until this pointer is set, windowProcedure gives every message the default handling, so a
    // font sent earlier is not kept. The window stores the object's address, which therefore must
    // not change.
    SetWindowLongPtrW(box, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, 0, 0,
                               0, 0, box, nullptr, nullptr, nullptr);
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    // The tool is the whole window, named by its handle in uId, and TTF_SUBCLASS lets the tooltip
    // watch the box's mouse messages by itself. onMouseMove must name the same hwnd and uId to
    // reach this tool.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = box;
    tool.uId = reinterpret_cast<UINT_PTR>(box);
    tool.lpszText = const_cast<wchar_t*>(L"");
    SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    // Setting a width also lets the tooltip break a hint into several lines.
    SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0, tipWidth);
    void* services = nullptr;
    // Needs COM initialised on this thread. On failure services_ stays null and announce does
    // nothing, while the grid works as usual.
    if (SUCCEEDED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                   &services))) {
        services_ = static_cast<IAccPropServices*>(services);
    }
}

// Copies everything it needs, so `grid` and `colours` may go afterwards. Cells are stored row by
// row: with 3 columns, row 1, column 2 is index 1 * 3 + 2 = 5, for texts, hints and colours alike.
void GridBox::show(const calc::Grid& grid, const form::heat::HeatMap& colours) {
    corner_ = widen(calc::gridCorner(grid));
    rowCaption_ = widen(calc::fieldCaption(grid.rowField));
    columnCaption_ = widen(calc::fieldCaption(grid.columnField));
    rowHeaders_.clear();
    for (const std::string& header : grid.rowHeaders) rowHeaders_.push_back(widen(header));
    columnHeaders_.clear();
    for (const std::string& header : grid.columnHeaders) columnHeaders_.push_back(widen(header));
    CellTexts texts;
    texts.reserve(grid.cells.size(), grid.cells.size() * 4);
    hints_.resize(grid.cells.size());
    for (std::size_t i = 0; i < grid.cells.size(); ++i) {
        texts.add(grid.cells[i].text);
        hints_[i] = grid.cells[i].hint;
    }
    texts_ = std::move(texts);
    colours_ = colours.cells;
    // Gives each cell an entry even when the map holds fewer colours, because paintCells indexes
    // without a check.
    colours_.resize(grid.cells.size());
    // The focused cell stays at its row and column if the new grid still has them, otherwise it
    // goes to the first cell. A grid without cells has none, so a focused cell is a valid index
    // wherever one is set.
    if (focused_ && (focused_->row >= rows() || focused_->column >= columns())) focused_.reset();
    if (!focused_ && rows() > 0 && columns() > 0) focused_ = Cell{0, 0};
    // Forgotten so that the next mouse move over a cell fetches its new hint, even if it is the
    // same cell as before.
    hovered_.reset();
    measure();
    // With the focus elsewhere nothing is announced; WM_SETFOCUS makes up for it when the box gets
    // the focus.
    if (GetFocus() == box_) announce();
}

// Every column as wide as the longest of all headers and cells, so that the
// colours form an even grid; the row headers as wide as the longest of them
// or the corner. Only the longest texts are measured.
void GridBox::measure() {
    if (!box_) return;
    // Compares numbers of characters, not pixels, which saves measuring each text. On a tie the
    // earlier one stays.
    const auto longest = [](std::wstring_view a, std::wstring_view b) { return b.size() > a.size() ? b : a; };
    HDC dc = GetDC(box_);
    {
        const Selected font(dc, font_ ? font_ : GetStockObject(DEFAULT_GUI_FONT), false);
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        lineHeight_ = metrics.tmHeight + metrics.tmHeight / 2;
        padding_ = metrics.tmAveCharWidth;
        std::wstring_view widest = corner_;
        for (const std::wstring& header : rowHeaders_) widest = longest(widest, header);
        // Text, padding on both sides and one pixel for the line: a text of 30 pixels with padding
        // 6 gives 30 + 12 + 1 = 43.
        rowHeaderWidth_ = extentOf(dc, widest).cx + 2 * padding_ + 1;
        std::wstring_view cellWidest;
        for (const std::wstring& header : columnHeaders_) cellWidest = longest(cellWidest, header);
        for (std::size_t i = 0; i < texts_.size(); ++i) cellWidest = longest(cellWidest, {texts_.text(i), texts_.length(i)});
        const int width = extentOf(dc, cellWidest).cx + 2 * padding_ + 1;
        // Holds one entry more than there are columns: three columns of 43 give 0, 43, 86, 129.
        // The last is the total width, and even an empty grid keeps the 0, so back() is valid.
        columnLefts_.assign(1, 0);
        for (std::size_t c = 0; c < columns(); ++c) columnLefts_.push_back(columnLefts_.back() + width);
    }
    ReleaseDC(box_, dc);
    updateScrollBars();
    // The old position may lie outside the new extent, and scrollTo brings it back in.
    scrollTo(scrollX_, scrollY_);
    InvalidateRect(box_, nullptr, FALSE);
}

SIZE GridBox::view() const {
    RECT client{};
    GetClientRect(box_, &client);
    return {std::max<LONG>(0, client.right - rowHeaderWidth_), std::max<LONG>(0, client.bottom - lineHeight_)};
}

// Only a bar whose range or page changed is set: setting one costs Wine a
// good 7 ms, whole recalculations of the same grid size none.
void GridBox::updateScrollBars() {
    const SIZE shown = view();
    // Indexed by the bar itself, as SB_HORZ is 0 and SB_VERT is 1.
    const int extents[] = {columnLefts_.back(), static_cast<int>(rows()) * lineHeight_};
    const int pages[] = {shown.cx, shown.cy};
    for (const int bar : {SB_HORZ, SB_VERT}) {
        const std::pair<int, int> wanted{extents[bar], pages[bar]};
        if (scrollBars_[bar] == wanted) continue;
        scrollBars_[bar] = wanted;
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE;
        // The range includes its end and the system stops at nMax - nPage + 1: an extent of 1000
        // with a page of 300 gives 999 and a last position of 700, the same limit scrollTo clamps
        // to.
        info.nMax = std::max(0, extents[bar] - 1);
        info.nPage = static_cast<UINT>(std::max(0, pages[bar]));
        SetScrollInfo(box_, bar, &info, TRUE);
    }
}

// Within the cells' extent; the box is drawn anew.
void GridBox::scrollTo(int x, int y) {
    const SIZE shown = view();
    const int newX = std::clamp(x, 0, std::max(0, columnLefts_.back() - static_cast<int>(shown.cx)));
    const int newY = std::clamp(y, 0, std::max(0, static_cast<int>(rows()) * lineHeight_ - static_cast<int>(shown.cy)));
    // An unchanged position draws nothing, so callers that changed something else invalidate the
    // box themselves.
    if (newX == scrollX_ && newY == scrollY_) return;
    scrollX_ = newX;
    scrollY_ = newY;
    SetScrollPos(box_, SB_HORZ, scrollX_, TRUE);
    SetScrollPos(box_, SB_VERT, scrollY_, TRUE);
    InvalidateRect(box_, nullptr, FALSE);
}

void GridBox::onScroll(int bar, WORD request) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    // Horizontal requests share their values with the vertical ones (SB_LINELEFT is SB_LINEUP), so
    // one switch serves both bars.
    info.fMask = SIF_ALL;
    GetScrollInfo(box_, bar, &info);
    const int line = bar == SB_HORZ ? lineWidth : lineHeight_;
    int position = info.nPos;
    switch (request) {
    case SB_LINEUP: position -= line; break;
    case SB_LINEDOWN: position += line; break;
    case SB_PAGEUP: position -= static_cast<int>(info.nPage); break;
    case SB_PAGEDOWN: position += static_cast<int>(info.nPage); break;
    case SB_THUMBTRACK:
    // Read from the scroll info because the position in the message has only 16 bits.
    case SB_THUMBPOSITION: position = info.nTrackPos; break;
    case SB_TOP: position = 0; break;
    // Beyond the last position, and cut back by scrollTo like each of the other results.
    case SB_BOTTOM: position = info.nMax; break;
    default: return;
    }
    if (bar == SB_HORZ) {
        scrollTo(position, scrollY_);
    } else {
        scrollTo(scrollX_, position);
    }
}

// The arrow keys, Home and End move the focused cell.
void GridBox::onKey(WPARAM key) {
    if (!focused_) return;
    Cell next = *focused_;
    switch (key) {
    // The columns and rows are unsigned, so the test comes before the subtraction; at an edge the
    // cell stays and is announced again.
    case VK_LEFT: next.column -= next.column > 0 ? 1 : 0; break;
    case VK_RIGHT: next.column += next.column + 1 < columns() ? 1 : 0; break;
    case VK_UP: next.row -= next.row > 0 ? 1 : 0; break;
    case VK_DOWN: next.row += next.row + 1 < rows() ? 1 : 0; break;
    case VK_HOME: next.column = 0; break;
    case VK_END: next.column = columns() - 1; break;
    default: return;
    }
    focus(next);
}

void GridBox::focus(Cell cell) {
    focused_ = cell;
    bringIntoView(cell);
    InvalidateRect(box_, nullptr, FALSE);
    announce();
}

// Scrolls no further than needed: with 100 pixels in view from 0, a column from 86 to 129 moves
// the position to 29. The right edge is tested after the left, so a column wider than the view
// shows its right end, where the text is aligned.
void GridBox::bringIntoView(Cell cell) {
    const SIZE shown = view();
    const int left = columnLefts_[cell.column], right = columnLefts_[cell.column + 1];
    const int top = static_cast<int>(cell.row) * lineHeight_, bottom = top + lineHeight_;
    int x = scrollX_, y = scrollY_;
    if (left < x) x = left;
    if (right > x + shown.cx) x = right - shown.cx;
    if (top < y) y = top;
    if (bottom > y + shown.cy) y = bottom - shown.cy;
    scrollTo(x, y);
}

// The focused cell's name ("ATK 20, DEF 30: 3") and its hint as the box's
// description, and the readers told.
void GridBox::announce() {
    if (!services_ || !focused_) return;
    const Cell at = *focused_;
    const std::wstring name = rowCaption_ + L' ' + rowHeaders_[at.row] + L", " + columnCaption_ + L' ' +
                              columnHeaders_[at.column] + L": " + std::wstring(cell(at.row, at.column));
    const std::wstring hint = widen(hints_[at.row * columns() + at.column]);
    const auto id = static_cast<DWORD>(OBJID_CLIENT);
    // Both texts are set before the events go out, so a reader that asks on being told gets the
    // new ones.
    services_->SetHwndPropStr(box_, id, CHILDID_SELF, PROPID_ACC_NAME, name.c_str());
    services_->SetHwndPropStr(box_, id, CHILDID_SELF, PROPID_ACC_DESCRIPTION, hint.c_str());
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, box_, OBJID_CLIENT, CHILDID_SELF);
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, box_, OBJID_CLIENT, CHILDID_SELF);
}

// The tooltip takes the hint of the cell the mouse has come to.
void GridBox::onMouseMove(POINT point) {
    const std::optional<Cell> at = cellAt(point);
    // Moves within one cell end here; only entering another cell, or leaving the cells, updates
    // the tooltip.
    if (at == hovered_) return;
    hovered_ = at;
    const std::wstring hint = at ? widen(hints_[at->row * columns() + at->column]) : std::wstring();
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = box_;
    tool.uId = reinterpret_cast<UINT_PTR>(box_);
    tool.lpszText = const_cast<wchar_t*>(hint.c_str());
    SendMessageW(tooltip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    // Switched off over headers, free space and cells without a hint.
    SendMessageW(tooltip_, TTM_ACTIVATE, !hint.empty(), 0);
}

// Finds the first edge beyond x and steps back one: with edges 0, 43, 86, 129, x = 50 finds 86 and
// gives column 1. At or past the end it gives columns(), which is no valid column; cellAt rules
// that out first and the paint loops stop at once.
std::size_t GridBox::firstColumnFrom(int x) const {
    const auto after = std::upper_bound(columnLefts_.begin(), columnLefts_.end(), x);
    return static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, after - columnLefts_.begin() - 1));
}

// With a header width of 50, lines of 24 and a scroll position of 10, 12, row 2 in the column from
// 43 to 86 spans 83 to 126 across and 60 to 84 down. Nothing is clipped to the client area.
RECT GridBox::cellRect(Cell at) const {
    const int left = rowHeaderWidth_ + columnLefts_[at.column] - scrollX_;
    const int top = lineHeight_ + static_cast<int>(at.row) * lineHeight_ - scrollY_;
    return {left, top, rowHeaderWidth_ + columnLefts_[at.column + 1] - scrollX_, top + lineHeight_};
}

RECT GridBox::rowHeaderRect(std::size_t row) const {
    const int top = lineHeight_ + static_cast<int>(row) * lineHeight_ - scrollY_;
    return {0, top, rowHeaderWidth_, top + lineHeight_};
}

RECT GridBox::columnHeaderRect(std::size_t column) const {
    const RECT below = cellRect({0, column});
    return {below.left, 0, below.right, lineHeight_};
}

// The reverse of cellRect: there, the point 90, 65 gives x = 50 in the cells' area, so column 1,
// and row (65 - 24 + 12) / 24 = 2. The headers are excluded first, which also keeps the
// differences from being negative.
std::optional<GridBox::Cell> GridBox::cellAt(POINT point) const {
    if (point.x < rowHeaderWidth_ || point.y < lineHeight_) return std::nullopt;
    const int x = point.x - rowHeaderWidth_ + scrollX_;
    const std::size_t row = static_cast<std::size_t>((point.y - lineHeight_ + scrollY_) / lineHeight_);
    if (x >= columnLefts_.back() || row >= rows()) return std::nullopt;
    return Cell{row, firstColumnFrom(x)};
}

// Only the cells in view are drawn, on the lines' colour, each inside its lines.
void GridBox::paintCells(HDC dc, const RECT& client) const {
    const RECT area{rowHeaderWidth_, lineHeight_, client.right, client.bottom};
    fillWith(dc, area, GetSysColor(COLOR_WINDOW));
    if (rows() == 0 || columns() == 0) return;
    const RECT last = cellRect({rows() - 1, columns() - 1});
    // The grid lines are not drawn one by one: they are what stays visible of this fill once each
    // cell is painted one pixel short at its right and bottom.
    fillWith(dc, {rowHeaderWidth_, lineHeight_, last.right, last.bottom}, GetSysColor(COLOR_BTNSHADOW));
    const HRGN clip = CreateRectRgnIndirect(&area);
    SelectClipRgn(dc, clip);
    const std::size_t firstRow = static_cast<std::size_t>(scrollY_ / lineHeight_);
    // The two extra rows allow for one cut off at the top and one at the bottom, since the
    // division drops the remainder.
    const std::size_t lastRow = std::min(rows(), firstRow + static_cast<std::size_t>(client.bottom / lineHeight_) + 2);
    const std::size_t firstColumn = firstColumnFrom(scrollX_);
    for (std::size_t r = firstRow; r < lastRow; ++r) {
        for (std::size_t c = firstColumn; c < columns(); ++c) {
            const RECT rect = cellRect({r, c});
            if (rect.left >= client.right) break;
            const form::heat::CellColours& colours = colours_[r * columns() + c];
            fillWith(dc, inner(rect), colours.painted ? colourOf(colours.background) : GetSysColor(COLOR_WINDOW));
            SetTextColor(dc, colours.painted ? colourOf(colours.text) : GetSysColor(COLOR_WINDOWTEXT));
            drawTextIn(dc, inner(rect), cell(r, c), DT_RIGHT, padding_);
        }
    }
    if (focused_ && GetFocus() == box_) {
        RECT rect = inner(cellRect(*focused_));
        InflateRect(&rect, -1, -1);
        DrawFocusRect(dc, &rect);
    }
    SelectClipRgn(dc, nullptr);
    // SelectClipRgn works with a copy, so the region is still ours to delete.
    DeleteObject(clip);
}

// The row headers over the cells' left, the column headers over their top,
// the corner over both.
void GridBox::paintHeaders(HDC dc, const RECT& client) const {
    const COLORREF face = GetSysColor(COLOR_BTNFACE), lines = GetSysColor(COLOR_BTNSHADOW);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    const LONG right = rowHeaderWidth_ + columnLefts_.back() - scrollX_;
    const LONG bottom = lineHeight_ * (static_cast<int>(rows()) + 1) - scrollY_;
    // Window colour first for the strips' full length, then the lines' colour as far as the grid
    // reaches, then the header faces, which leave the lines showing between them.
    fillWith(dc, {0, 0, rowHeaderWidth_, client.bottom}, GetSysColor(COLOR_WINDOW));
    fillWith(dc, {0, 0, client.right, lineHeight_}, GetSysColor(COLOR_WINDOW));
    fillWith(dc, {0, 0, rowHeaderWidth_, std::min(client.bottom, bottom)}, lines);
    fillWith(dc, {0, 0, std::min(client.right, right), lineHeight_}, lines);
    const HRGN rowStrip = CreateRectRgn(0, lineHeight_, rowHeaderWidth_, client.bottom);
    // A header scrolled halfway out must not draw into the corner, and the column headers get
    // their own strip for the same reason.
    SelectClipRgn(dc, rowStrip);
    for (std::size_t r = static_cast<std::size_t>(scrollY_ / lineHeight_); r < rows(); ++r) {
        const RECT rect = rowHeaderRect(r);
        if (rect.top >= client.bottom) break;
        fillWith(dc, inner(rect), face);
        drawTextIn(dc, inner(rect), rowHeaders_[r], DT_RIGHT, padding_);
    }
    const HRGN columnStrip = CreateRectRgn(rowHeaderWidth_, 0, client.right, lineHeight_);
    SelectClipRgn(dc, columnStrip);
    for (std::size_t c = firstColumnFrom(scrollX_); c < columns(); ++c) {
        const RECT rect = columnHeaderRect(c);
        if (rect.left >= client.right) break;
        fillWith(dc, inner(rect), face);
        drawTextIn(dc, inner(rect), columnHeaders_[c], DT_RIGHT, padding_);
    }
    SelectClipRgn(dc, nullptr);
    DeleteObject(rowStrip);
    DeleteObject(columnStrip);
    const RECT corner = inner({0, 0, rowHeaderWidth_, lineHeight_});
    fillWith(dc, corner, face);
    drawTextIn(dc, corner, corner_, DT_LEFT, padding_);
}

// Drawn into a bitmap first and copied whole, so that scrolling does not flicker.
void GridBox::paint(HDC target) const {
    RECT client{};
    GetClientRect(box_, &client);
    HDC dc = CreateCompatibleDC(target);
    // Made to match `target`, because a new memory DC is monochrome. At least one pixel each way,
    // as the client area can be empty.
    HBITMAP bitmap = CreateCompatibleBitmap(target, std::max<LONG>(1, client.right), std::max<LONG>(1, client.bottom));
    {
        // The selections end with this block, before the bitmap is deleted; GDI does not delete a
        // bitmap that is still selected.
        const Selected selectedBitmap(dc, bitmap, false);
        const Selected font(dc, font_ ? font_ : GetStockObject(DEFAULT_GUI_FONT), false);
        SetBkMode(dc, TRANSPARENT);
        // Cells before headers, because the headers cover what reaches under them.
        paintCells(dc, client);
        paintHeaders(dc, client);
        BitBlt(target, 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
    }
    DeleteObject(bitmap);
    DeleteDC(dc);
}

LRESULT CALLBACK GridBox::windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* box = reinterpret_cast<GridBox*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!box) return DefWindowProcW(window, message, wParam, lParam);
    // The last message a window gets. Both links are cut, so later calls of show skip the
    // measuring.
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        box->box_ = nullptr;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return box->dispatch(message, wParam, lParam);
}

LRESULT GridBox::dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SETFONT:
        font_ = reinterpret_cast<HFONT>(wParam);
        measure();
        return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(font_);
    case WM_SIZE:
        updateScrollBars();
        scrollTo(scrollX_, scrollY_);
        InvalidateRect(box_, nullptr, FALSE);
        return 0;
    case WM_HSCROLL: onScroll(SB_HORZ, LOWORD(wParam)); return 0;
    case WM_VSCROLL: onScroll(SB_VERT, LOWORD(wParam)); return 0;
    case WM_MOUSEWHEEL:
        // A notch away from the user is positive and scrolls up: 120 / 120 * 3 lines of 24 pixels
        // lowers the position by 72.
        scrollTo(scrollX_, scrollY_ - GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA * wheelLines * lineHeight_);
        return 0;
    case WM_MOUSEMOVE: onMouseMove({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}); return 0;
    case WM_LBUTTONDOWN:
        SetFocus(box_);
        if (const std::optional<Cell> at = cellAt({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)})) focus(*at);
        return 0;
    case WM_KEYDOWN: onKey(wParam); return 0;
    // Without this a dialog's keyboard handling would take the arrow keys to move between
    // controls.
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_SETFOCUS:
        announce();
        InvalidateRect(box_, nullptr, FALSE);
        return 0;
    case WM_KILLFOCUS: InvalidateRect(box_, nullptr, FALSE); return 0;
    // Reported as erased, since paint fills the whole client area; erasing first would flicker.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
        PAINTSTRUCT paintInfo{};
        paint(BeginPaint(box_, &paintInfo));
        EndPaint(box_, &paintInfo);
        return 0;
    }
    case WM_PRINTCLIENT: paint(reinterpret_cast<HDC>(wParam)); return 0;
    default: return DefWindowProcW(box_, message, wParam, lParam);
    }
}

}  // namespace win32

/*
 * Connects a battle table window with the handlers that decide its behaviour. Button presses,
 * keys, header clicks and dropped files go to handlers_, which call back through the overrides
 * here to read fields, show boxes, fill the table and move text or bytes to and from files and the
 * clipboard. The handlers' side works with narrow strings and the system's side with wide ones, so
 * each override converts at this border. Failures and cancelled dialogs travel back as result
 * values, and it is left to the handlers what to tell the user.
 */
#include "win32/Unit3.h"

#include <commctrl.h>

#include "form/battle_file.h"
#include "form/battle_window.h"
#include "win32/clipboard.h"
#include "win32/whole_file.h"
#include "win32/wide_text.h"

namespace {

namespace battle = form::battle;

constexpr win32::FileDialog openDialog{battle::openTitle, battle::openFileTypes, nullptr};
constexpr win32::FileDialog saveDialog{battle::saveTitle, battle::saveFileTypes, battle::suggestedFileName};

// The path comes back in both outcomes, so a failure can still be reported with the file's name;
// the bytes are then empty.
calc::OpenResult readFile(const std::wstring& path) {
    std::optional<std::string> bytes = win32::readWholeFile(path);
    if (!bytes) return {calc::OpenResult::failed, win32::narrow(path), {}};
    return {calc::OpenResult::read, win32::narrow(path), std::move(*bytes)};
}

}  // namespace

// The list view's class must be registered before its control can be created, hence the common
// controls come before open(). The call is qualified because this class has an open() of its own,
// the file dialog, which hides the base's. Made from this constructor's body, virtual calls reach
// the overrides here and find the members built. The shell library is kept by reference and has to
// outlive the window.
TForm3::TForm3(std::unique_ptr<win32::Dialogs> dialogs, win32::SystemLibrary& shell)
    : FormWindow(std::move(dialogs), form::battleWindow), shell_(shell) {
    const INITCOMMONCONTROLSEX commonControls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&commonControls);
    FormWindow::open();
}

// The table points into this window's members.
TForm3::~TForm3() { close(); }

void TForm3::attachControls() { list_.attach(control("SGKampf")); }

void TForm3::FormCreate() {
    handlers_.start();
    acceptDroppedFiles(shell_);
}

// The table takes the room below the fixed controls.
void TForm3::FormResize() {
    // Without a known client size the table stays where it is.
    if (const std::optional<SIZE> client = designClientSize()) {
        placeDesigned("SGKampf", battle::tableRegion(client->cx, client->cy));
    }
}

// The table asks for its cells; its header's stand-in column stays without
// width. Any other notice goes on to the window's own answers.
std::optional<LRESULT> TForm3::ownMessage(UINT message, WPARAM, LPARAM lParam) {
    // An empty optional means "not answered here"; a value, even 0, is the final answer to the
    // message.
    if (message != WM_NOTIFY) return std::nullopt;
    const NMHDR& notice = *reinterpret_cast<const NMHDR*>(lParam);
    const HWND table = control("SGKampf");
    if (notice.hwndFrom == ListView_GetHeader(table) &&
        (notice.code == HDN_BEGINTRACKW || notice.code == HDN_DIVIDERDBLCLICKW)) {
        return win32::ReportList::isStandIn(reinterpret_cast<const NMHEADERW&>(notice));
    }
    if (notice.hwndFrom == table && notice.code == LVN_GETDISPINFOW) {
        // The cast drops no const by accident: the list view expects the reply inside the
        // structure it sent.
        list_.answer(*reinterpret_cast<NMLVDISPINFOW*>(lParam));
        return 0;
    }
    return std::nullopt;
}

// Command line and dropped files both arrive here. A failed read is handed on as well, since the
// handlers answer it.
void TForm3::openFile(const std::wstring& path) { handlers_.openFile(readFile(path)); }

std::string TForm3::text(std::string_view field) const { return win32::narrow(win32::windowText(control(field))); }

bool TForm3::elementResistanceTicked() const {
    return SendMessageW(control("CBElementresistenz"), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void TForm3::showNotice(std::string_view text) { dialogs().showNotice(handle(), win32::widen(text)); }

void TForm3::showError(std::string_view boxText) { dialogs().showError(handle(), win32::widen(boxText)); }

// Rows are shown through order, a list of indexes into table.rows, so sorting never moves the
// data: with order {2, 0} the first line shown is table.rows[2]. Each index must lie within
// table.rows.
void TForm3::showTable(const calc::BattleTable& table, std::span<const std::size_t> order,
                       std::optional<calc::SortKey> sorted) {
    std::vector<std::wstring> header;
    std::vector<bool> rightAligned;
    for (const std::string& caption : calc::battleHeader(table)) {
        // header.size() is the index of the column being added, 2 for the third caption, so this
        // must run before the caption is appended.
        rightAligned.push_back(calc::battleRightAligned(table, header.size()));
        header.push_back(win32::widen(caption));
    }
    win32::CellTexts cells;
    cells.reserve(order.size() * header.size(), order.size() * header.size() * 8);
    for (const std::size_t index : order) {
        std::vector<std::string> row = calc::battleCells(table, table.rows[index]);
        // The cells go into one flat sequence without row marks. Padding a short row with empty
        // texts, or cutting a long one, keeps each row at exactly one cell per caption; otherwise
        // all later cells would slip into wrong columns.
        row.resize(header.size());
        for (const std::string& cell : row) cells.add(cell);
    }
    std::optional<win32::ReportList::Sorted> arrow;
    if (sorted) arrow = win32::ReportList::Sorted{sorted->column, sorted->descending};
    list_.show(std::move(header), rightAligned, std::move(cells), arrow);
}

void TForm3::enable(std::string_view button, bool enabled) { EnableWindow(control(button), enabled); }

std::optional<std::string> TForm3::clipboardText() {
    // No text on the clipboard stays distinct from a text that is empty.
    const std::optional<std::wstring> text = win32::textOnClipboard(handle());
    if (!text) return std::nullopt;
    return win32::narrow(*text);
}

bool TForm3::copyToClipboard(std::string_view text) { return win32::putOnClipboard(handle(), win32::widen(text)); }

calc::OpenResult TForm3::open() {
    const std::optional<std::wstring> path = dialogs().chooseOpenFile(handle(), openDialog);
    // Leaving the dialog without a path yields a default result, and no file is read.
    if (!path) return {};
    return readFile(*path);
}

// Cancelling carries no path, while success and failure both name the chosen file.
calc::SaveResult TForm3::save(std::string_view bytes) {
    const std::optional<std::wstring> path = dialogs().chooseSaveFile(handle(), saveDialog);
    if (!path) return {calc::SaveResult::cancelled, {}};
    const bool saved = win32::writeWholeFile(*path, bytes);
    return {saved ? calc::SaveResult::saved : calc::SaveResult::failed, win32::narrow(*path)};
}

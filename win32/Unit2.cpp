/*
 * Connects the series window's behaviour in handlers_ to the Windows controls: handlers_ reads the
 * fields and the chosen index through this class and gives back series, notices and texts to save.
 * Text is UTF-8 on that side and is widened or narrowed at each crossing. The table holds no cell
 * texts of its own but asks for them by WM_NOTIFY, which ownMessage passes on to list_.
 */
#include "win32/Unit2.h"

#include "calc/series_chart.h"
#include "form/series_window.h"
#include "win32/clipboard.h"
#include "win32/whole_file.h"
#include "win32/wide_text.h"

namespace {

namespace series = form::series;

constexpr win32::FileDialog saveDialog{series::saveTitle, series::fileTypes, series::suggestedFileName};

}  // namespace

TForm2::TForm2(std::unique_ptr<win32::Dialogs> dialogs) : FormWindow(std::move(dialogs), form::seriesWindow) {
    // A window class must be registered before a window of it can be created, so the list view's
    // and the chart's come before open().
    const INITCOMMONCONTROLSEX commonControls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&commonControls);
    win32::ChartBox::registerClass(GetModuleHandleW(nullptr));
    open();
}

// The table and the chart point into this window's members.
TForm2::~TForm2() { close(); }

void TForm2::attachControls() {
    chart_.attach(control("PBVerlauf"));
    list_.attach(control("SGVerlauf"));
}

// The drop-down lists the choices in their order; the behaviour chooses and
// shows the start.
void TForm2::FormCreate() {
    const HWND dropDown = control("DDFeld");
    for (const series::Choice& choice : series::choices) {
        // Item i of the list is choice i, which chosenIndex and choose rely on. The widened text
        // lives until the end of this statement, long enough as SendMessageW returns only once the
        // message is handled.
        SendMessageW(dropDown, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(win32::widen(choice.caption).c_str()));
    }
    handlers_.start();
}

// The table and the chart take the room below the fixed controls, as the
// description divides it for the client area's size in design pixels.
void TForm2::FormResize() {
    const std::optional<SIZE> client = designClientSize();
    // Without a size the table and the chart stay where they are.
    if (!client) return;
    const series::Regions regions = series::regions(client->cx, client->cy);
    placeDesigned("SGVerlauf", regions.table);
    placeDesigned("PBVerlauf", regions.chart);
}

std::optional<LRESULT> TForm2::ownMessage(UINT message, WPARAM, LPARAM lParam) {
    // Other messages get no answer here, while each notification gets one, even if it is 0.
    if (message != WM_NOTIFY) return std::nullopt;
    return onNotify(*reinterpret_cast<const NMHDR*>(lParam));
}

// The table asks for its cells; its header's stand-in column stays without
// width.
LRESULT TForm2::onNotify(const NMHDR& notice) {
    const HWND table = control("SGVerlauf");
    if (notice.hwndFrom == ListView_GetHeader(table) &&
        (notice.code == HDN_BEGINTRACKW || notice.code == HDN_DIVIDERDBLCLICKW)) {
        // A nonzero answer to HDN_BEGINTRACKW keeps the user from dragging the divider; 0 lets the
        // other columns be resized.
        return win32::ReportList::isStandIn(reinterpret_cast<const NMHEADERW&>(notice));
    }
    if (notice.hwndFrom == table && notice.code == LVN_GETDISPINFOW) {
        // The request is answered by writing into the structure it came in, hence the cast that
        // takes the const away. NMHDR is its first member, so both share one address.
        list_.answer(*const_cast<NMLVDISPINFOW*>(reinterpret_cast<const NMLVDISPINFOW*>(&notice)));
    }
    return 0;
}

std::string TForm2::text(std::string_view field) const { return win32::narrow(win32::windowText(control(field))); }

// Nothing chosen is an index past the choices.
std::size_t TForm2::chosenIndex() const {
    const LRESULT chosen = SendMessageW(control("DDFeld"), CB_GETCURSEL, 0, 0);
    // CB_ERR is -1 and would become a huge number if cast; the count of choices stands for it
    // instead.
    return chosen == CB_ERR ? series::choices.size() : static_cast<std::size_t>(chosen);
}

void TForm2::choose(std::size_t index) { SendMessageW(control("DDFeld"), CB_SETCURSEL, index, 0); }

bool TForm2::elementResistanceTicked() const {
    return SendMessageW(control("CBElementresistenz"), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void TForm2::showNotice(std::string_view text) { dialogs().showNotice(handle(), win32::widen(text)); }

void TForm2::showError(std::string_view boxText) { dialogs().showError(handle(), win32::widen(boxText)); }

void TForm2::showSeries(const calc::Series& series) {
    list_.show(series);
    chart_.show(calc::seriesChartInput(series, form::seriesWindow.properties.fontPixels));
}

void TForm2::enable(std::string_view button, bool enabled) { EnableWindow(control(button), enabled); }

bool TForm2::copyToClipboard(std::string_view text) { return win32::putOnClipboard(handle(), win32::widen(text)); }

calc::SaveResult TForm2::save(std::string_view bytes) {
    const std::optional<std::wstring> path = dialogs().chooseSaveFile(handle(), saveDialog);
    // Cancelling gives an empty path and writes nothing. After a write the path is returned
    // whether it succeeded or failed, so the caller can name the file.
    if (!path) return {calc::SaveResult::cancelled, {}};
    const bool saved = win32::writeWholeFile(*path, bytes);
    return {saved ? calc::SaveResult::saved : calc::SaveResult::failed, win32::narrow(*path)};
}

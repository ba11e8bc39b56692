#include "win32/Unit2.h"

#include "calc/series_chart.h"
#include "calc/series_table.h"
#include "form/series_window.h"
#include "rtl/failure.h"
#include "win32/clipboard.h"
#include "win32/dpi.h"
#include "win32/save_file.h"
#include "win32/wide_text.h"

namespace {

namespace series = form::series;

// Where the system puts it, sizable down to its minimum.
win32::WindowFrame seriesFrame() {
    const series::Properties& window = series::window;
    return {window.className, window.title, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, window.clientWidth,
            window.clientHeight, window.minimumWidth, window.minimumHeight, window.background,
            calc::fieldName(calc::Field::EATK)};
}

// A rectangle of design pixels at `dpi`.
RECT scaledRect(const form::Rect& rect, UINT dpi) {
    const int left = win32::scaled(rect.left, dpi);
    const int top = win32::scaled(rect.top, dpi);
    return {left, top, left + win32::scaled(rect.width, dpi), top + win32::scaled(rect.height, dpi)};
}

int designPixels(int pixels, UINT dpi) { return MulDiv(pixels, series::window.designDpi, static_cast<int>(dpi)); }

void place(HWND control, const RECT& rect) {
    SetWindowPos(control, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

bool isKeyDown(int virtualKey) { return GetKeyState(virtualKey) < 0; }

std::size_t chosenIndex(HWND dropDown) {
    const LRESULT chosen = SendMessageW(dropDown, CB_GETCURSEL, 0, 0);
    return chosen == CB_ERR ? series::startingChoice : static_cast<std::size_t>(chosen);
}

calc::Field fieldOfChoice(std::size_t index) {
    for (const calc::Field field : calc::inputFields) {
        if (calc::fieldName(field) == series::choices[index].field) return field;
    }
    return calc::inputFields.front();
}

}  // namespace

TForm2::TForm2(std::unique_ptr<win32::Dialogs> dialogs)
    : FormWindow(std::move(dialogs), seriesFrame(), win32::seriesWindowTable(), series::window.enterButton) {
    const INITCOMMONCONTROLSEX commonControls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&commonControls);
    win32::ChartBox::registerClass(GetModuleHandleW(nullptr));
    open();
}

// The table and the chart point into this window's members.
TForm2::~TForm2() { close(); }

void TForm2::attachControls() {
    chart_.attach(control("PBVerlauf"));
    list_.attach(control("SGVerlauf"), fieldOfChoice(series::startingChoice));
}

void TForm2::clicked(std::string_view button) { runClick(series::clicks<TForm2>, button); }

std::optional<LRESULT> TForm2::ownMessage(UINT message, WPARAM, LPARAM lParam) {
    if (message != WM_NOTIFY) return std::nullopt;
    return onNotify(*reinterpret_cast<const NMHDR*>(lParam));
}

void TForm2::FormCreate() {
    const HWND dropDown = control("DDFeld");
    for (const series::Choice& choice : series::choices) {
        SendMessageW(dropDown, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(win32::widen(choice.caption).c_str()));
    }
    SendMessageW(dropDown, CB_SETCURSEL, series::startingChoice, 0);
    series_.varied = fieldOfChoice(series::startingChoice);
    showSeries(series_);
}

// The table and the chart take the room below the fixed controls, as the
// description divides it for the client area's size in design pixels.
void TForm2::FormResize() {
    RECT client{};
    GetClientRect(handle(), &client);
    if (client.right == 0 || client.bottom == 0) return;  // minimised
    const UINT dpi = win32::windowDpi(handle());
    const series::Regions regions = series::regions(designPixels(client.right, dpi), designPixels(client.bottom, dpi));
    place(control("SGVerlauf"), scaledRect(regions.table, dpi));
    place(control("PBVerlauf"), scaledRect(regions.chart, dpi));
}

// The table asks for its cells; Ctrl+C in it copies as Kopieren does. Its
// header's stand-in column stays without width.
LRESULT TForm2::onNotify(const NMHDR& notice) {
    const HWND table = control("SGVerlauf");
    if (notice.hwndFrom == ListView_GetHeader(table) &&
        (notice.code == HDN_BEGINTRACKW || notice.code == HDN_DIVIDERDBLCLICKW)) {
        return win32::SeriesList::isStandIn(reinterpret_cast<const NMHEADERW&>(notice));
    }
    if (notice.hwndFrom != table) return 0;
    if (notice.code == LVN_GETDISPINFOW) {
        list_.answer(*const_cast<NMLVDISPINFOW*>(reinterpret_cast<const NMLVDISPINFOW*>(&notice)));
    } else if (notice.code == LVN_KEYDOWN) {
        const auto& key = reinterpret_cast<const NMLVKEYDOWN&>(notice);
        const bool copies = key.wVKey == 'C' && isKeyDown(VK_CONTROL) && !isKeyDown(VK_MENU);
        if (copies) runReportingFailures([this] { BKopierenClick(); });
    }
    return 0;
}

std::string TForm2::text(std::string_view name) const { return win32::narrow(win32::windowText(control(name))); }

calc::SeriesInputs TForm2::inputs() const {
    calc::SeriesInputs inputs = calc::startingInputs(separator());
    for (const calc::Field field : calc::inputFields) inputs.text(field) = text(calc::fieldName(field));
    inputs.elementResistanceTicked = SendMessageW(control("CBElementresistenz"), BM_GETCHECK, 0, 0) == BST_CHECKED;
    inputs.varied = fieldOfChoice(chosenIndex(control("DDFeld")));
    inputs.from = text("EVon");
    inputs.to = text("EBis");
    inputs.step = text("ESchritt");
    return inputs;
}

// Shown, copied and saved with the decimal separator it was computed with.
void TForm2::showSeries(calc::Series series) {
    series_ = std::move(series);
    seriesSeparator_ = separator();
    list_.show(series_);
    chart_.show(calc::seriesChartInput(series_, seriesSeparator_, series::window.fontPixels));
}

// Berechnen: a text that is not a number ends it with the error box, a range
// without rows with its notice; the table and the chart keep what they showed.
void TForm2::BBerechnenClick() {
    calc::Series computed = calc::computeSeries(inputs());
    if (computed.notice) {
        dialogs().showNotice(handle(), win32::widen(*computed.notice));
        return;
    }
    showSeries(std::move(computed));
}

// Kopieren: the whole table as tab-separated text. A clipboard that refuses
// it says so, or the user would paste what it held before.
void TForm2::BKopierenClick() {
    if (!win32::putOnClipboard(handle(), win32::widen(calc::seriesTabText(series_)))) {
        throw rtl::Failure(calc::clipboardFailure);
    }
}

// Speichern …: the table as CSV, to the file the user chooses.
void TForm2::BSpeichernClick() {
    const std::optional<std::wstring> path = dialogs().chooseSaveFile(handle());
    if (path) win32::writeWholeFile(*path, calc::seriesCsv(series_, seriesSeparator_, calc::ByteOrderMark::with));
}

#include "win32/Unit2.h"

#include "calc/series_chart.h"
#include "calc/series_table.h"
#include "form/buttons.h"
#include "form/series_window.h"
#include "win32/decimal_setting.h"
#include "win32/dpi.h"
#include "win32/message_boxes.h"
#include "win32/save_file.h"
#include "win32/wide_text.h"

namespace {

namespace series = form::series;

constexpr const wchar_t* windowClass = L"TForm2";
constexpr DWORD windowStyle = WS_OVERLAPPEDWINDOW;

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

void putOnClipboard(HWND owner, const std::wstring& text) {
    if (!OpenClipboard(owner)) return;
    EmptyClipboard();
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t))) {
        std::copy_n(text.c_str(), text.size() + 1, static_cast<wchar_t*>(GlobalLock(memory)));
        GlobalUnlock(memory);
        if (!SetClipboardData(CF_UNICODETEXT, memory)) GlobalFree(memory);
    }
    CloseClipboard();
}

}  // namespace

TForm2::TForm2(std::unique_ptr<win32::Dialogs> dialogs)
    : dialogs_(dialogs ? std::move(dialogs) : std::make_unique<win32::MessageBoxes>()),
      controls_(win32::seriesWindowTable(), series::window.enterButton) {
    const INITCOMMONCONTROLSEX commonControls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&commonControls);
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    win32::registerFormClass(instance, windowClass, windowProcedure, series::window.background);
    win32::ChartBox::registerClass(instance);
    const std::wstring title = win32::widen(series::window.title);
    CreateWindowExW(0, windowClass, title.c_str(), windowStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                    series::window.clientWidth, series::window.clientHeight, nullptr, nullptr, instance, this);
}

TForm2::~TForm2() {
    destroying_ = true;
    if (window_) DestroyWindow(window_);
}

void TForm2::show(int showCommand) {
    ShowWindow(window_, showCommand);
    UpdateWindow(window_);
    SetFocus(focus_.last());
}

LRESULT CALLBACK TForm2::windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* form = static_cast<TForm2*>(win32::boundObject(window, message, lParam));
    if (!form) return DefWindowProcW(window, message, wParam, lParam);
    form->window_ = message == WM_NCDESTROY ? nullptr : window;
    return form->dispatch(message, wParam, lParam);
}

LRESULT TForm2::dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: onCreate(); return 0;
    case WM_SIZE: FormResize(); return 0;
    case WM_GETMINMAXINFO: onMinimumSize(*reinterpret_cast<MINMAXINFO*>(lParam)); return 0;
    case WM_COMMAND: onCommand(wParam); return 0;
    case WM_NOTIFY: return onNotify(*reinterpret_cast<const NMHDR*>(lParam));
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: return onColour(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_ACTIVATE: focus_.onActivate(window_, wParam); return 0;
    case WM_SETTINGCHANGE: readDecimalSeparator(); return 0;
    case WM_DPICHANGED: onDpiChanged(wParam, lParam); return 0;
    case WM_UPDATEUISTATE: {
        const LRESULT result = DefWindowProcW(window_, message, wParam, lParam);
        win32::keepAcceleratorsShown(window_);
        return result;
    }
    case WM_DESTROY: onDestroy(); return 0;
    default: return DefWindowProcW(window_, message, wParam, lParam);
    }
}

void TForm2::onCreate() {
    controls_.create(window_);
    chart_.attach(control("PBVerlauf"));
    list_.attach(control("SGVerlauf"), fieldOfChoice(series::startingChoice));
    controls_.layOut(win32::windowDpi(window_));
    win32::fitClientArea(window_, windowStyle, series::window.clientWidth, series::window.clientHeight);
    readDecimalSeparator();
    FormCreate();
    screenReaderNames_.nameFields(controls_);
    focus_.remember(control("EATK"));
    win32::keepAcceleratorsShown(window_);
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
    GetClientRect(window_, &client);
    if (client.right == 0 || client.bottom == 0) return;  // minimised
    const UINT dpi = win32::windowDpi(window_);
    const series::Regions regions = series::regions(designPixels(client.right, dpi), designPixels(client.bottom, dpi));
    place(control("SGVerlauf"), scaledRect(regions.table, dpi));
    place(control("PBVerlauf"), scaledRect(regions.chart, dpi));
}

void TForm2::onMinimumSize(MINMAXINFO& limits) {
    const UINT dpi = win32::windowDpi(window_);
    RECT frame{0, 0, win32::scaled(series::window.minimumWidth, dpi), win32::scaled(series::window.minimumHeight, dpi)};
    AdjustWindowRectExForDpi(&frame, windowStyle, FALSE, 0, dpi);
    limits.ptMinTrackSize = {frame.right - frame.left, frame.bottom - frame.top};
}

// Only the buttons' clicks; Enter's IDOK and Esc's IDCANCEL name no control.
void TForm2::onCommand(WPARAM wParam) {
    if (HIWORD(wParam) != BN_CLICKED) return;
    const win32::ChildControl* control = controls_.rowOf(GetDlgItem(window_, LOWORD(wParam)));
    if (!control) return;
    if (const auto handler = form::handlerFor(series::clicks<TForm2>, control->name)) runReportingFailures(handler);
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
        if (key.wVKey == 'C' && isKeyDown(VK_CONTROL) && !isKeyDown(VK_MENU)) runReportingFailures(&TForm2::BKopierenClick);
    }
    return 0;
}

LRESULT TForm2::onColour(HDC dc, HWND child) {
    const win32::ChildControl* control = controls_.rowOf(child);
    return win32::controlColours(window_, dc, control && control->kind == win32::Kind::Edit);
}

void TForm2::onDpiChanged(WPARAM wParam, LPARAM lParam) {
    const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
    SetWindowPos(window_, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                 suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
    controls_.layOut(HIWORD(wParam));
    FormResize();
}

void TForm2::onDestroy() {
    screenReaderNames_.forget(controls_);
    if (!destroying_) PostQuitMessage(0);
}

// A failure ends the handler where it happens; what it wrote before stays,
// the error box reports it and the window goes on.
void TForm2::runReportingFailures(void (TForm2::*handler)()) {
    if (const auto boxText = form::failureBoxText([this, handler] { (this->*handler)(); })) {
        dialogs_->showError(window_, win32::widen(*boxText));
    }
}

void TForm2::readDecimalSeparator() { separator_ = win32::userDecimalSeparator(); }

std::string TForm2::text(std::string_view name) const { return win32::narrow(win32::windowText(control(name))); }

calc::SeriesInputs TForm2::inputs() const {
    calc::SeriesInputs inputs = calc::startingInputs(separator_);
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
    seriesSeparator_ = separator_;
    list_.show(series_);
    chart_.show(calc::seriesChartInput(series_, seriesSeparator_, series::window.fontPixels));
}

// Berechnen: a text that is not a number ends it with the error box, a range
// without rows with its notice; the table and the chart keep what they showed.
void TForm2::BBerechnenClick() {
    calc::Series computed = calc::computeSeries(inputs());
    if (computed.notice) {
        dialogs_->showNotice(window_, win32::widen(*computed.notice));
        return;
    }
    showSeries(std::move(computed));
}

// Kopieren: the whole table as tab-separated text.
void TForm2::BKopierenClick() { putOnClipboard(window_, win32::widen(calc::seriesTabText(series_))); }

// Speichern …: the table as CSV, to the file the user chooses.
void TForm2::BSpeichernClick() {
    const std::optional<std::wstring> path = dialogs_->chooseSaveFile(window_);
    if (path) win32::writeWholeFile(*path, calc::seriesCsv(series_, seriesSeparator_, calc::ByteOrderMark::with));
}

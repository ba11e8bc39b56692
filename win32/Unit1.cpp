#include "win32/Unit1.h"

#include "calc/damage.h"
#include "calc/hit_probability.h"
#include "form/buttons.h"
#include "form/layout.h"
#include "win32/decimal_setting.h"
#include "win32/dpi.h"
#include "win32/message_boxes.h"
#include "win32/screen_placement.h"
#include "win32/wide_text.h"

namespace {

constexpr const wchar_t* windowClass = L"TForm1";
// A fixed border: no sizing frame.
constexpr DWORD windowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
constexpr int programIcon = 1;

COLORREF backgroundColour() {
    const form::Rgb colour = form::window.background;
    return RGB(colour.red, colour.green, colour.blue);
}

HICON loadProgramIcon(HINSTANCE instance, int metricX, int metricY) {
    return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(programIcon), IMAGE_ICON, GetSystemMetrics(metricX),
                                         GetSystemMetrics(metricY), LR_DEFAULTCOLOR | LR_SHARED));
}

// The class brush paints the window's background; the system frees it with the class.
void registerWindowClass(HINSTANCE instance, WNDPROC procedure) {
    WNDCLASSEXW windowClassInfo{};
    if (GetClassInfoExW(instance, windowClass, &windowClassInfo)) return;
    windowClassInfo.cbSize = sizeof windowClassInfo;
    windowClassInfo.lpfnWndProc = procedure;
    windowClassInfo.hInstance = instance;
    windowClassInfo.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClassInfo.hbrBackground = CreateSolidBrush(backgroundColour());
    windowClassInfo.hIcon = loadProgramIcon(instance, SM_CXICON, SM_CYICON);
    windowClassInfo.hIconSm = loadProgramIcon(instance, SM_CXSMICON, SM_CYSMICON);
    windowClassInfo.lpszClassName = windowClass;
    RegisterClassExW(&windowClassInfo);
}

}  // namespace

TForm1::TForm1(std::unique_ptr<win32::Dialogs> dialogs, std::unique_ptr<rtl::RandomSource> random)
    : dialogs_(dialogs ? std::move(dialogs) : std::make_unique<win32::MessageBoxes>()), random_(std::move(random)) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    registerWindowClass(instance, windowProcedure);
    const std::wstring title = win32::widen(form::window.title);
    CreateWindowExW(0, windowClass, title.c_str(), windowStyle, form::window.left, form::window.top,
                    form::window.clientWidth, form::window.clientHeight, nullptr, nullptr, instance, this);
}

TForm1::~TForm1() {
    destroying_ = true;
    if (window_) DestroyWindow(window_);
}

void TForm1::show(int showCommand) {
    ShowWindow(window_, showCommand);
    UpdateWindow(window_);
    SetFocus(lastFocus_);
}

LRESULT CALLBACK TForm1::windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* form = static_cast<TForm1*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        form->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto* form = reinterpret_cast<TForm1*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!form) return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        form->window_ = nullptr;
    }
    return form->dispatch(message, wParam, lParam);
}

LRESULT TForm1::dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: onCreate(); return 0;
    case WM_COMMAND: onCommand(wParam); return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: return onColour(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_ACTIVATE: onActivate(wParam); return 0;
    case WM_SETTINGCHANGE: readDecimalSeparator(); return 0;
    case WM_DPICHANGED: onDpiChanged(wParam, lParam); return 0;
    case WM_UPDATEUISTATE: {
        const LRESULT result = DefWindowProcW(window_, message, wParam, lParam);
        showAccelerators();
        return result;
    }
    case WM_DESTROY: onDestroy(); return 0;
    default: return DefWindowProcW(window_, message, wParam, lParam);
    }
}

void TForm1::onCreate() {
    controls_.create(window_);
    controls_.layOut(win32::windowDpi(window_));
    fitClientArea();
    win32::placeOnScreen(window_);
    readDecimalSeparator();
    FormCreate();
    screenReaderNames_.nameFields(controls_);
    lastFocus_ = field(calc::Field::EATK);
    showAccelerators();
}

// The client area as designed, at the window's resolution.
void TForm1::fitClientArea() {
    const UINT dpi = win32::windowDpi(window_);
    RECT frame{0, 0, win32::scaled(form::window.clientWidth, dpi), win32::scaled(form::window.clientHeight, dpi)};
    AdjustWindowRectExForDpi(&frame, windowStyle, FALSE, 0, dpi);
    SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The underlined letters stay visible, also after the system would hide them.
void TForm1::showAccelerators() {
    if (SendMessageW(window_, WM_QUERYUISTATE, 0, 0) & UISF_HIDEACCEL) {
        DefWindowProcW(window_, WM_UPDATEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEACCEL), 0);
    }
}

// Only the buttons' clicks; Enter's IDOK and Esc's IDCANCEL name no control.
void TForm1::onCommand(WPARAM wParam) {
    const form::Control* control = win32::controlWithId(LOWORD(wParam));
    if (HIWORD(wParam) != BN_CLICKED || !control) return;
    if (const auto handler = form::handlerFor(form::clicks<TForm1>, control->name)) runReportingFailures(handler);
}

// Labels and the check box on the window's colour; edit fields, read-only
// ones too, on the standard window background.
LRESULT TForm1::onColour(HDC dc, HWND child) {
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    const form::Control* control = win32::controlOf(child);
    if (control && control->kind == form::Edit) {
        SetBkColor(dc, GetSysColor(COLOR_WINDOW));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
    }
    SetBkColor(dc, backgroundColour());
    return static_cast<LRESULT>(GetClassLongPtrW(window_, GCLP_HBRBACKGROUND));
}

// The focus goes back where it was when the window is activated again.
void TForm1::onActivate(WPARAM wParam) {
    if (LOWORD(wParam) == WA_INACTIVE) {
        const HWND focused = GetFocus();
        if (focused && IsChild(window_, focused)) lastFocus_ = focused;
    } else if (lastFocus_) {
        SetFocus(lastFocus_);
    }
}

void TForm1::onDpiChanged(WPARAM wParam, LPARAM lParam) {
    const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
    SetWindowPos(window_, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                 suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
    controls_.layOut(HIWORD(wParam));
    fitClientArea();
}

void TForm1::onDestroy() {
    screenReaderNames_.forget(controls_);
    if (!destroying_) PostQuitMessage(0);
}

// A failure ends the handler where it happens, the error box reports it and
// the window goes on.
void TForm1::runReportingFailures(void (TForm1::*handler)()) {
    if (const auto boxText = form::failureBoxText([this, handler] { (this->*handler)(); })) {
        dialogs_->showError(window_, win32::widen(*boxText));
    }
}

void TForm1::FormCreate() {
    if (!random_) random_ = std::make_unique<rtl::ClockRandom>();  // the one seeding
    for (const form::Heading& heading : form::headings) controls_.setCaption(heading.label, heading.caption);
}

void TForm1::Button1Click() { calc::runDamageCalculation(*this, *random_); }

// As the close box would: no question asked.
void TForm1::Button2Click() { PostMessageW(window_, WM_CLOSE, 0, 0); }

void TForm1::Button3Click() { calc::runHitProbability(*this); }

void TForm1::readDecimalSeparator() { separator_ = win32::userDecimalSeparator(); }

HWND TForm1::field(calc::Field field) const { return controls_.find(calc::fieldName(field)); }

std::string TForm1::text(calc::Field field) const {
    return win32::narrow(win32::windowText(this->field(field)));
}

// A text the field already shows is not written again: the system's edit
// field lays out its whole text on every write.
void TForm1::setText(calc::Field field, std::string_view text) {
    if (this->text(field) == text) return;
    SetWindowTextW(this->field(field), win32::widen(text).c_str());
}

bool TForm1::elementResistanceTicked() const {
    return SendMessageW(controls_.find("CBElementresistenz"), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// Like a field entered by Tab, the field's text is selected so that typing
// replaces it.
void TForm1::focus(calc::Field field) {
    const HWND edit = this->field(field);
    SetFocus(edit);
    SendMessageW(edit, EM_SETSEL, 0, -1);
}

void TForm1::showNotice(std::string_view text) { dialogs_->showNotice(window_, win32::widen(text)); }

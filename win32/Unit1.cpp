#include "win32/Unit1.h"

#include "calc/damage.h"
#include "calc/hit_probability.h"
#include "form/buttons.h"
#include "form/layout.h"
#include "win32/decimal_setting.h"
#include "win32/dpi.h"
#include "win32/form_window.h"
#include "win32/message_boxes.h"
#include "win32/screen_placement.h"
#include "win32/wide_text.h"

namespace {

constexpr const wchar_t* windowClass = L"TForm1";
// A fixed border: no sizing frame.
constexpr DWORD windowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

}  // namespace

TForm1::TForm1(std::unique_ptr<win32::Dialogs> dialogs, std::unique_ptr<rtl::RandomSource> random)
    : dialogs_(dialogs ? std::move(dialogs) : std::make_unique<win32::MessageBoxes>()), random_(std::move(random)) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    win32::registerFormClass(instance, windowClass, windowProcedure, form::window.background);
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
    SetFocus(focus_.last());
}

LRESULT CALLBACK TForm1::windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* form = static_cast<TForm1*>(win32::boundObject(window, message, lParam));
    if (!form) return DefWindowProcW(window, message, wParam, lParam);
    form->window_ = message == WM_NCDESTROY ? nullptr : window;
    return form->dispatch(message, wParam, lParam);
}

LRESULT TForm1::dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: onCreate(); return 0;
    case WM_COMMAND: onCommand(wParam); return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: return onColour(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_ACTIVATE: focus_.onActivate(window_, wParam); return 0;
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
    focus_.remember(field(calc::Field::EATK));
    showAccelerators();
}

// The client area as designed, at the window's resolution.
void TForm1::fitClientArea() {
    win32::fitClientArea(window_, windowStyle, form::window.clientWidth, form::window.clientHeight);
}

void TForm1::showAccelerators() { win32::keepAcceleratorsShown(window_); }

// Only the buttons' clicks; Enter's IDOK and Esc's IDCANCEL name no control.
void TForm1::onCommand(WPARAM wParam) {
    const form::Control* control = win32::controlWithId(LOWORD(wParam));
    if (HIWORD(wParam) != BN_CLICKED || !control) return;
    if (const auto handler = form::handlerFor(form::clicks<TForm1>, control->name)) runReportingFailures(handler);
}

LRESULT TForm1::onColour(HDC dc, HWND child) {
    const form::Control* control = win32::controlOf(child);
    return win32::controlColours(window_, dc, control && control->kind == form::Edit);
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

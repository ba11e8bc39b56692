/*
 * Turns a window description into a native window and routes its messages to a derived window's
 * handlers. open passes this object as the creation argument; boundObject ties the two together,
 * and windowProcedure then hands the messages to dispatch, where ownMessage may answer before the
 * shared handling does. WM_CREATE arrives while open is still running and builds the controls, so
 * they exist by the time FormCreate runs. Once close has set closing_, dispatch skips ownMessage
 * and its WM_SIZE step, and the destruction posts no quit message.
 */
#include "win32/form_window.h"

#include <commctrl.h>

#include "win32/decimal_setting.h"
#include "win32/dropped_files.h"
#include "win32/dpi.h"
#include "win32/keys.h"
#include "win32/message_boxes.h"
#include "win32/report_list.h"
#include "win32/screen_placement.h"
#include "win32/wide_text.h"

namespace win32 {
namespace {

constexpr int programIcon = 1;

HICON loadProgramIcon(HINSTANCE instance, int metricX, int metricY) {
    return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(programIcon), IMAGE_ICON, GetSystemMetrics(metricX),
                                         GetSystemMetrics(metricY), LR_DEFAULTCOLOR | LR_SHARED));
}

// The class once: the program's icon, the arrow cursor and a brush of
// `background`, which the system frees with the class.
void registerFormClass(HINSTANCE instance, const wchar_t* className, WNDPROC procedure, form::Rgb background) {
    WNDCLASSEXW windowClassInfo{};
    // A class of this name that is already registered keeps its first procedure and background,
    // and no second brush is created.
    if (GetClassInfoExW(instance, className, &windowClassInfo)) return;
    windowClassInfo.cbSize = sizeof windowClassInfo;
    windowClassInfo.lpfnWndProc = procedure;
    windowClassInfo.hInstance = instance;
    windowClassInfo.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClassInfo.hbrBackground = CreateSolidBrush(colourOf(background));
    windowClassInfo.hIcon = loadProgramIcon(instance, SM_CXICON, SM_CYICON);
    windowClassInfo.hIconSm = loadProgramIcon(instance, SM_CXSMICON, SM_CYSMICON);
    windowClassInfo.lpszClassName = className;
    RegisterClassExW(&windowClassInfo);
}

// The object the window was created for (CreateWindowExW's last argument),
// tied to the window at WM_NCCREATE and untied after WM_NCDESTROY; none
// before and after.
void* boundObject(HWND window, UINT message, LPARAM lParam) {
    // Messages sent before WM_NCCREATE, such as a sizable window's first WM_GETMINMAXINFO, find no
    // object and get the default handling.
    if (message == WM_NCCREATE) {
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
    }
    void* bound = reinterpret_cast<void*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_NCDESTROY) SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    return bound;
}

// Labels and check boxes on the window's class brush, edit fields (read-only
// ones too) on the standard window background.
LRESULT controlColours(HWND window, HDC dc, bool isEdit) {
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    if (isEdit) {
        SetBkColor(dc, GetSysColor(COLOR_WINDOW));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
    }
    // The text background takes the class brush's own colour, so captions blend into the window.
    // The brushes returned here belong to the system or the class and must not be deleted by the
    // caller.
    LOGBRUSH brush{};
    GetObjectW(reinterpret_cast<HBRUSH>(GetClassLongPtrW(window, GCLP_HBRBACKGROUND)), sizeof brush, &brush);
    SetBkColor(dc, brush.lbColor);
    return static_cast<LRESULT>(GetClassLongPtrW(window, GCLP_HBRBACKGROUND));
}

// The underlined letters stay visible, also after the system would hide them
// (after WM_UPDATEUISTATE's default handling, and once at creation).
void keepAcceleratorsShown(HWND window) {
    if (SendMessageW(window, WM_QUERYUISTATE, 0, 0) & UISF_HIDEACCEL) {
        // Straight to the default procedure, which also passes the change on to the child
        // controls; sending the message would enter dispatch's WM_UPDATEUISTATE case and come back
        // here.
        DefWindowProcW(window, WM_UPDATEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEACCEL), 0);
    }
}

// Design pixels of a client area as the window's frame at `dpi`.
SIZE frameSize(int width, int height, DWORD style, UINT dpi) {
    // The adjusted rectangle starts left of and above zero, so the size is a difference: from -8
    // to 408 makes 416.
    RECT frame{0, 0, scaled(width, dpi), scaled(height, dpi)};
    AdjustWindowRectExForDpi(&frame, style, FALSE, 0, dpi);
    return {frame.right - frame.left, frame.bottom - frame.top};
}

// A fixed window has no sizing frame.
DWORD styleOf(const form::WindowProperties& window) {
    return window.resizable ? WS_OVERLAPPEDWINDOW
                            : WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
}

}  // namespace

FormWindow::FormWindow(std::unique_ptr<Dialogs> dialogs, const form::Window& description)
    : dialogs_(dialogs ? std::move(dialogs) : std::make_unique<MessageBoxes>()),
      description_(description),
      className_(widen(description.properties.className)),
      controls_(description) {}

FormWindow::~FormWindow() { close(); }

// At its designed place, or where the system puts it.
void FormWindow::open() {
    const form::WindowProperties& window = description_.properties;
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    registerFormClass(instance, className_.c_str(), windowProcedure, window.background);
    const std::wstring title = widen(window.title);
    const form::Point place = window.position.value_or(form::Point{CW_USEDEFAULT, CW_USEDEFAULT});
    // The unscaled client size is only a start: WM_CREATE runs inside this call, and fitClientArea
    // sets the real frame once the window's DPI is known.
    CreateWindowExW(0, className_.c_str(), title.c_str(), styleOf(window), place.x, place.y, window.clientWidth,
                    window.clientHeight, nullptr, nullptr, instance, this);
}

void FormWindow::close() {
    // Set first, since DestroyWindow sends WM_DESTROY and WM_NCDESTROY before it returns.
    // WM_NCDESTROY clears window_, so a second call, as from the destructor, destroys nothing.
    closing_ = true;
    if (window_) DestroyWindow(window_);
}

void FormWindow::show(int showCommand) {
    ShowWindow(window_, showCommand);
    UpdateWindow(window_);
    SetFocus(lastFocus_);
}

LRESULT CALLBACK FormWindow::windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* form = static_cast<FormWindow*>(boundObject(window, message, lParam));
    if (!form) return DefWindowProcW(window, message, wParam, lParam);
    form->window_ = message == WM_NCDESTROY ? nullptr : window;
    return form->dispatch(message, wParam, lParam);
}

// While the window is being destroyed by the program its own steps are left
// out: the derived window may be gone already.
LRESULT FormWindow::dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!closing_) {
        // An empty result means the message was not taken; a result of zero still counts as an
        // answer.
        if (const std::optional<LRESULT> result = ownMessage(message, wParam, lParam)) return *result;
    }
    switch (message) {
    case WM_CREATE: onCreate(); return 0;
    case WM_SIZE:
        if (!closing_) FormResize();
        return 0;
    case WM_GETMINMAXINFO: onMinimumSize(*reinterpret_cast<MINMAXINFO*>(lParam)); return 0;
    case WM_COMMAND: onCommand(wParam); return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: return onColour(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    // The child with the focus is remembered on leaving and gets it back on return; the default
    // handling would give the focus to the window itself.
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            const HWND focused = GetFocus();
            if (focused && IsChild(window_, focused)) lastFocus_ = focused;
        } else if (lastFocus_) {
            SetFocus(lastFocus_);
        }
        return 0;
    case WM_SETTINGCHANGE: separator_ = userDecimalSeparator(); return 0;
    case WM_DPICHANGED: onDpiChanged(wParam, lParam); return 0;
    case WM_UPDATEUISTATE: {
        const LRESULT result = DefWindowProcW(window_, message, wParam, lParam);
        keepAcceleratorsShown(window_);
        return result;
    }
    case enterInFieldMessage: enterInField(); return 0;
    case copyKeyMessage:
        if (const form::Control* control = controls_.rowOf(reinterpret_cast<HWND>(lParam))) copyKeyIn(control->name);
        return 0;
    case pasteKeyMessage:
        if (const form::Control* control = controls_.rowOf(reinterpret_cast<HWND>(lParam))) pasteKeyIn(control->name);
        return 0;
    case WM_NOTIFY: return onNotify(*reinterpret_cast<const NMHDR*>(lParam));
    case WM_DROPFILES: onDropFiles(reinterpret_cast<HANDLE>(wParam)); return 0;
    case WM_DESTROY: onDestroy(); return 0;
    default: return DefWindowProcW(window_, message, wParam, lParam);
    }
}

// The order matters: the controls must exist before layOut, and layOut creates the fonts that
// setCaption measures with. Resizing in fitClientArea can send WM_SIZE, so FormResize may run
// before FormCreate.
void FormWindow::onCreate() {
    controls_.create(window_);
    attachControls();
    controls_.layOut(windowDpi(window_));
    fitClientArea();
    if (description_.properties.position) placeOnScreen(window_, *description_.properties.position);
    separator_ = userDecimalSeparator();
    for (const form::Heading& heading : description_.headings) controls_.setCaption(heading.label, heading.caption);
    FormCreate();
    screenReaderNames_.nameFields(controls_);
    // The focus starts at the first tab stop; the description must have at least one, as front
    // needs an element.
    lastFocus_ = control(form::tabStops(description_).front()->name);
    keepAcceleratorsShown(window_);
}

// The client area as designed, at the window's resolution.
void FormWindow::fitClientArea() {
    const form::WindowProperties& window = description_.properties;
    const SIZE size = frameSize(window.clientWidth, window.clientHeight, styleOf(window), windowDpi(window_));
    SetWindowPos(window_, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormWindow::onMinimumSize(MINMAXINFO& limits) const {
    const form::WindowProperties& window = description_.properties;
    if (!window_ || !window.resizable) return;
    const SIZE size = frameSize(window.minimumWidth, window.minimumHeight, styleOf(window), windowDpi(window_));
    limits.ptMinTrackSize = {size.cx, size.cy};
}

// The buttons' clicks and the drop-downs' choices; Enter's IDOK and Esc's
// IDCANCEL name no control.
void FormWindow::onCommand(WPARAM wParam) {
    const form::Control* control = controls_.rowOf(GetDlgItem(window_, LOWORD(wParam)));
    if (!control) return;
    // The kind is checked as well because control classes share code numbers: BN_CLICKED and
    // STN_CLICKED are both 0. A check box's click calls nothing here.
    if (HIWORD(wParam) == BN_CLICKED && control->kind == form::Kind::Button) clicked(control->name);
    if (HIWORD(wParam) == CBN_SELCHANGE && control->kind == form::Kind::DropDown) choiceChanged(control->name);
}

// A click on a table's header names the table's column, not the list's.
LRESULT FormWindow::onNotify(const NMHDR& notice) {
    const form::Control* control = controls_.rowOf(notice.hwndFrom);
    // The cast below relies on this test: LVN_COLUMNCLICK comes with an NMLISTVIEW, which begins
    // with the NMHDR passed here.
    if (!control || control->kind != form::Kind::Table || notice.code != LVN_COLUMNCLICK) return 0;
    const std::optional<std::size_t> column =
        ReportList::tableColumn(reinterpret_cast<const NMLISTVIEW&>(notice).iSubItem);
    if (column) columnClicked(control->name, *column);
    return 0;
}

void FormWindow::acceptDroppedFiles(SystemLibrary& library) {
    runReportingFailures([&] {
        win32::acceptDroppedFiles(window_, library);
        // Stored last, so a call that throws leaves it unset and onDropFiles does nothing. Only
        // the address is kept: the library must stay alive as long as drops can arrive.
        dropLibrary_ = &library;
    });
}

void FormWindow::onDropFiles(HANDLE drop) {
    if (!dropLibrary_) return;
    runReportingFailures([&] {
        const std::vector<std::wstring> paths = takeDroppedFiles(static_cast<HDROP>(drop), *dropLibrary_);
        // Only the first file of a drop is used; takeDroppedFiles has already freed the drop by
        // the time fileDropped runs.
        if (!paths.empty()) fileDropped(paths.front());
    });
}

LRESULT FormWindow::onColour(HDC dc, HWND child) const {
    // Read-only edit fields ask through WM_CTLCOLORSTATIC as labels do, so the control's kind
    // decides, not the message.
    const form::Control* control = controls_.rowOf(child);
    return controlColours(window_, dc, control && control->kind == form::Kind::Edit);
}

// A sizable window takes the place the system suggests and lays out its
// regions anew; a fixed one keeps its designed client area.
void FormWindow::onDpiChanged(WPARAM wParam, LPARAM lParam) {
    const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
    SetWindowPos(window_, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                 suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
    // layOut gives the table and the chart the new font but no place; in a sizable window
    // FormResize follows for the regions.
    controls_.layOut(HIWORD(wParam));
    if (description_.properties.resizable) {
        FormResize();
    } else {
        fitClientArea();
    }
}

void FormWindow::onDestroy() {
    // WM_DESTROY reaches the window before its children are destroyed, so the control handles are
    // still valid here.
    screenReaderNames_.forget(controls_);
    if (!closing_) PostQuitMessage(0);
}

std::optional<SIZE> FormWindow::designClientSize() const {
    RECT client{};
    GetClientRect(window_, &client);
    // A minimised window has an empty client area, so there is no size to lay out.
    if (client.right == 0 || client.bottom == 0) return std::nullopt;
    const UINT dpi = windowDpi(window_);
    const auto design = [&](LONG pixels) {
        // The way back from device pixels: with a design DPI of 96, 1200 pixels at 144 give 800,
        // rounded to the nearest.
        return MulDiv(pixels, description_.properties.designDpi, static_cast<int>(dpi));
    };
    return SIZE{design(client.right), design(client.bottom)};
}

void FormWindow::placeDesigned(std::string_view control, const form::Rect& rect) const {
    const UINT dpi = windowDpi(window_);
    // For an unknown name find returns null; SetWindowPos then fails and nothing moves.
    SetWindowPos(controls_.find(control), nullptr, scaled(rect.left, dpi), scaled(rect.top, dpi),
                 scaled(rect.width, dpi), scaled(rect.height, dpi), SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormWindow::showErrorBox(const std::string& boxText) { dialogs_->showError(window_, widen(boxText)); }

}  // namespace win32

#include "win32/form_window.h"

#include "win32/dpi.h"

namespace win32 {
namespace {

constexpr int programIcon = 1;

HICON loadProgramIcon(HINSTANCE instance, int metricX, int metricY) {
    return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(programIcon), IMAGE_ICON, GetSystemMetrics(metricX),
                                         GetSystemMetrics(metricY), LR_DEFAULTCOLOR | LR_SHARED));
}

}  // namespace

void registerFormClass(HINSTANCE instance, const wchar_t* className, WNDPROC procedure, form::Rgb background) {
    WNDCLASSEXW windowClassInfo{};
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

void* boundObject(HWND window, UINT message, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
    }
    void* bound = reinterpret_cast<void*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_NCDESTROY) SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    return bound;
}

LRESULT controlColours(HWND window, HDC dc, bool isEdit) {
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    if (isEdit) {
        SetBkColor(dc, GetSysColor(COLOR_WINDOW));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
    }
    LOGBRUSH brush{};
    GetObjectW(reinterpret_cast<HBRUSH>(GetClassLongPtrW(window, GCLP_HBRBACKGROUND)), sizeof brush, &brush);
    SetBkColor(dc, brush.lbColor);
    return static_cast<LRESULT>(GetClassLongPtrW(window, GCLP_HBRBACKGROUND));
}

void keepAcceleratorsShown(HWND window) {
    if (SendMessageW(window, WM_QUERYUISTATE, 0, 0) & UISF_HIDEACCEL) {
        DefWindowProcW(window, WM_UPDATEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEACCEL), 0);
    }
}

void FocusMemory::onActivate(HWND window, WPARAM wParam) {
    if (LOWORD(wParam) == WA_INACTIVE) {
        const HWND focused = GetFocus();
        if (focused && IsChild(window, focused)) last_ = focused;
    } else if (last_) {
        SetFocus(last_);
    }
}

void fitClientArea(HWND window, DWORD style, int width, int height) {
    const UINT dpi = windowDpi(window);
    RECT frame{0, 0, scaled(width, dpi), scaled(height, dpi)};
    AdjustWindowRectExForDpi(&frame, style, FALSE, 0, dpi);
    SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace win32

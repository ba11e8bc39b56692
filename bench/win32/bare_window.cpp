// The start-up baseline on Windows: a bare window with one label, one edit field and one button, built like the
// program's window (same size, font, colours and common controls, and the same control IDs) from the window's
// description.
#include <windows.h>

#include <commctrl.h>

#include "form/layout.h"
#include "win32/controls.h"

namespace {

constexpr const form::WindowProperties& designed = form::mainWindow.properties;

constexpr COLORREF background = RGB(designed.background.red, designed.background.green,
                                    designed.background.blue);
HBRUSH backgroundBrush;

// The description's ASCII texts as the API takes them; no string class, which
// would add to the yardstick's memory.
struct WideText {
    wchar_t text[64] = {};
    explicit WideText(const char* ascii) {
        for (int i = 0; ascii[i] && i < 63; ++i) text[i] = static_cast<wchar_t>(ascii[i]);
    }
};

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CTLCOLORSTATIC:  // the label shows the window's background
        SetBkColor(reinterpret_cast<HDC>(wParam), background);
        return reinterpret_cast<LRESULT>(backgroundBrush);
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProcW(window, message, wParam, lParam);
    }
}

HWND makeWindow(HINSTANCE instance) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = backgroundBrush;
    windowClass.lpszClassName = L"BareWindow";
    RegisterClassExW(&windowClass);
    constexpr DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;  // fixed size
    RECT frame{0, 0, designed.clientWidth, designed.clientHeight};
    AdjustWindowRectEx(&frame, style, FALSE, 0);
    return CreateWindowExW(0, L"BareWindow", L"Bare window", style, designed.position->x, designed.position->y,
                           frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
}

HWND addControl(HWND window, HFONT font, const wchar_t* windowClass, const form::Control& c, DWORD style,
                DWORD extendedStyle) {
    const auto id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(win32::controlId(form::mainWindow, c.name)));
    HWND control = CreateWindowExW(extendedStyle, windowClass, WideText(c.caption).text,
                                   WS_CHILD | WS_VISIBLE | style, c.left, c.top, c.width, c.height, window, id,
                                   nullptr, nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return control;
}

// Gives the field, which takes the focus as the program's first field does.
HWND addControls(HWND window) {
    HFONT font = CreateFontW(-designed.fontPixels, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                             WideText(designed.fontFamily).text);
    static constexpr const form::Control& label = form::control(form::mainWindow, "LATK");
    static constexpr const form::Control& field = form::control(form::mainWindow, "EATK");
    static constexpr const form::Control& button = form::control(form::mainWindow, "Button2");
    addControl(window, font, L"STATIC", label, SS_LEFT, 0);
    HWND edit = addControl(window, font, L"EDIT", field, WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE);
    addControl(window, font, L"BUTTON", button, WS_TABSTOP | BS_PUSHBUTTON, 0);
    return edit;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    const INITCOMMONCONTROLSEX commonControls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&commonControls);  // the controls in version 6, as the manifest asks
    backgroundBrush = CreateSolidBrush(background);
    HWND window = makeWindow(instance);
    HWND field = addControls(window);
    ShowWindow(window, show);
    UpdateWindow(window);
    SetFocus(field);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!IsDialogMessageW(window, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return static_cast<int>(message.wParam);
}

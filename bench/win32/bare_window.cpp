// The start-up baseline on Windows: a bare window with one label, one edit field and one button, built like the
// program's window (same size, font, colours and common controls).
#include <windows.h>

#include <commctrl.h>

namespace {

constexpr COLORREF background = RGB(166, 202, 240);
HBRUSH backgroundBrush;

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
    constexpr DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;  // fixed size
    RECT frame{0, 0, 531, 567};
    AdjustWindowRectEx(&frame, style, FALSE, 0);
    return CreateWindowExW(0, L"BareWindow", L"Bare window", style, 477, 184, frame.right - frame.left,
                           frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
}

struct Place {
    int left, top, width, height;
};

void addControl(HWND window, HFONT font, const wchar_t* windowClass, const wchar_t* text, DWORD style,
                DWORD extendedStyle, Place place) {
    HWND control = CreateWindowExW(extendedStyle, windowClass, text, WS_CHILD | WS_VISIBLE | style, place.left,
                                   place.top, place.width, place.height, window, nullptr, nullptr, nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

void addControls(HWND window) {
    HFONT font = CreateFontW(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"MS Sans Serif");
    addControl(window, font, L"STATIC", L"ATK", SS_LEFT, 0, {24, 64, 21, 13});
    addControl(window, font, L"EDIT", L"0", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, {24, 80, 121, 21});
    addControl(window, font, L"BUTTON", L"En&de", WS_TABSTOP | BS_PUSHBUTTON, 0, {376, 504, 129, 33});
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    const INITCOMMONCONTROLSEX commonControls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&commonControls);  // the controls in version 6, as the manifest asks
    backgroundBrush = CreateSolidBrush(background);
    HWND window = makeWindow(instance);
    addControls(window);
    ShowWindow(window, show);
    UpdateWindow(window);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!IsDialogMessageW(window, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return static_cast<int>(message.wParam);
}

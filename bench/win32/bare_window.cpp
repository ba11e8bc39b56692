// The start-up baselines on Windows: a bare window with one label, one edit field and one button, built like the
// program's window (same size, font, colours and common controls, and the same control IDs) from the window's
// description. Built with BARE_LIST_VIEW it is the series window's yardstick instead: that window's size and
// style, and a report-view list view where the series window has its table.
#include <windows.h>

#include <commctrl.h>

#include "form/layout.h"
#include "form/series_window.h"
#include "win32/controls.h"

namespace {

struct Yardstick {
    const form::Window& window;
    DWORD commonControls;  // the classes registered, as the program's window does
    DWORD style;
    bool listView;
};

#ifdef BARE_LIST_VIEW
constexpr Yardstick yardstick{form::seriesWindow, ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES, WS_OVERLAPPEDWINDOW,
                              true};
#else
constexpr Yardstick yardstick{form::mainWindow, ICC_STANDARD_CLASSES,
                              WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, false};
#endif

constexpr const form::WindowProperties& designed = yardstick.window.properties;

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
    RECT frame{0, 0, designed.clientWidth, designed.clientHeight};
    AdjustWindowRectEx(&frame, yardstick.style, FALSE, 0);
    const form::Point place = designed.position.value_or(form::Point{CW_USEDEFAULT, CW_USEDEFAULT});
    return CreateWindowExW(0, L"BareWindow", L"Bare window", yardstick.style, place.x, place.y,
                           frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
}

HWND addControl(HWND window, HFONT font, const wchar_t* windowClass, const form::Control& c, DWORD style,
                DWORD extendedStyle) {
    const auto id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(win32::controlId(yardstick.window, c.name)));
    HWND control = CreateWindowExW(extendedStyle, windowClass, WideText(c.caption).text,
                                   WS_CHILD | WS_VISIBLE | style, c.left, c.top, c.width, c.height, window, id,
                                   nullptr, nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return control;
}

// The list view in the table's place, with one column.
void addListView(HWND window, HFONT font) {
    form::Control table = form::control(yardstick.window, "SGVerlauf");
    const form::Rect place = form::series::regions(designed.clientWidth, designed.clientHeight).table;
    table.left = place.left;
    table.top = place.top;
    table.width = place.width;
    table.height = place.height;
    HWND list = addControl(window, font, WC_LISTVIEWW, table, WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA,
                           WS_EX_CLIENTEDGE);
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.cx = 100;
    column.pszText = const_cast<wchar_t*>(L"Wert");
    ListView_InsertColumn(list, 0, &column);
}

// Gives the field, which takes the focus as the program's first field does.
HWND addControls(HWND window) {
    HFONT font = CreateFontW(-designed.fontPixels, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                             WideText(designed.fontFamily).text);
    static constexpr const form::Control& label = form::control(yardstick.window, "LATK");
    static constexpr const form::Control& field = form::control(yardstick.window, "EATK");
    static constexpr const form::Control& button = form::control(yardstick.window, yardstick.listView ? "BBerechnen" : "Button2");
    addControl(window, font, L"STATIC", label, SS_LEFT, 0);
    HWND edit = addControl(window, font, L"EDIT", field, WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE);
    addControl(window, font, L"BUTTON", button, WS_TABSTOP | BS_PUSHBUTTON, 0);
    if (yardstick.listView) addListView(window, font);
    return edit;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    const INITCOMMONCONTROLSEX commonControls{sizeof(INITCOMMONCONTROLSEX), yardstick.commonControls};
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

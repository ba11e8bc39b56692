#include "win32/keys.h"

#include <cwctype>

#include "form/layout.h"
#include "win32/controls.h"

namespace win32 {
namespace {

bool isOurs(HWND window, HWND target) { return target == window || IsChild(window, target); }

bool hasClass(HWND target, const wchar_t* className) {
    wchar_t name[32] = {};
    GetClassNameW(target, name, static_cast<int>(std::size(name)));
    return lstrcmpiW(name, className) == 0;
}

bool isPushButton(HWND target) {
    const LONG_PTR type = GetWindowLongPtrW(target, GWL_STYLE) & BS_TYPEMASK;
    return hasClass(target, L"Button") && (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON);
}

bool isDown(int virtualKey) { return GetKeyState(virtualKey) < 0; }

// The push button whose caption's accelerator is `letter`, if any.
HWND buttonForLetter(HWND window, wchar_t letter) {
    const wchar_t lower = static_cast<wchar_t>(std::towlower(letter));
    for (std::size_t i = 0; i < form::controls.size(); ++i) {
        const form::Control& control = form::controls[i];
        if (control.kind == form::Button && static_cast<unsigned char>(form::accelerator(control.caption)) == lower) {
            return GetDlgItem(window, firstControlId + static_cast<int>(i));
        }
    }
    return nullptr;
}

// Alt+letter. The key-down is still dispatched (it produces no character
// without translation) so that releasing Alt does not open the system menu.
bool takeAccelerator(HWND window, const MSG& message) {
    const bool keyDown = message.message == WM_SYSKEYDOWN;
    if (!keyDown && message.message != WM_SYSCHAR) return false;
    if (keyDown && !(message.wParam >= 'A' && message.wParam <= 'Z')) return false;
    HWND button = buttonForLetter(window, static_cast<wchar_t>(message.wParam));
    if (!button) return false;
    if (keyDown) DispatchMessageW(&message);
    press(button);
    return true;
}

// Enter presses the focused push button; on any other control it does nothing.
bool takeEnter(const MSG& message) {
    if (message.message == WM_CHAR && message.wParam == L'\r') return true;
    if (message.message != WM_KEYDOWN || message.wParam != VK_RETURN) return false;
    if (isPushButton(message.hwnd)) press(message.hwnd);
    return true;
}

bool takeSelectAll(const MSG& message) {
    if (message.message != WM_KEYDOWN || message.wParam != 'A') return false;
    if (!isDown(VK_CONTROL) || isDown(VK_MENU) || !hasClass(message.hwnd, L"Edit")) return false;
    SendMessageW(message.hwnd, EM_SETSEL, 0, -1);
    return true;
}

}  // namespace

void press(HWND button) {
    SendMessageW(GetParent(button), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
}

bool takeWindowKey(HWND window, const MSG& message) {
    if (!isOurs(window, message.hwnd)) return false;
    return takeAccelerator(window, message) || takeEnter(message) || takeSelectAll(message);
}

void dispatchWindowMessage(HWND window, MSG& message) {
    if (takeWindowKey(window, message)) return;
    if (IsWindow(window) && IsDialogMessageW(window, &message)) return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

int runMessageLoop(HWND window) {
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) dispatchWindowMessage(window, message);
    return static_cast<int>(message.wParam);
}

}  // namespace win32

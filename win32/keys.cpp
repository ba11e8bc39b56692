#include "win32/keys.h"

#include "form/layout.h"
#include "win32/controls.h"

namespace win32 {
namespace {

bool isOurs(HWND window, HWND target) { return target == window || IsChild(window, target); }

bool isOfKind(HWND target, form::Kind kind) {
    const form::Control* control = controlOf(target);
    return control && control->kind == kind;
}

bool isDown(int virtualKey) { return GetKeyState(virtualKey) < 0; }

// The push button whose caption's accelerator is `letter`, if any.
HWND buttonForLetter(HWND window, wchar_t letter) {
    const form::Control* button = form::buttonForAccelerator(static_cast<char32_t>(letter));
    return button ? GetDlgItem(window, controlId(*button)) : nullptr;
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
    if (isOfKind(message.hwnd, form::Button)) press(message.hwnd);
    return true;
}

bool takeSelectAll(const MSG& message) {
    if (message.message != WM_KEYDOWN || message.wParam != 'A') return false;
    if (!isDown(VK_CONTROL) || isDown(VK_MENU) || !isOfKind(message.hwnd, form::Edit)) return false;
    SendMessageW(message.hwnd, EM_SETSEL, 0, -1);
    return true;
}

// Takes one of the window's own keys; true when the message was handled.
bool takeWindowKey(HWND window, const MSG& message) {
    if (!isOurs(window, message.hwnd)) return false;
    return takeAccelerator(window, message) || takeEnter(message) || takeSelectAll(message);
}

}  // namespace

void press(HWND button) {
    SendMessageW(GetParent(button), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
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

#include "win32/keys.h"

#include "win32/controls.h"

namespace win32 {
namespace {

bool isOurs(HWND window, HWND target) { return target == window || IsChild(window, target); }

const form::Control* describedControl(HWND window, HWND target) {
    const Controls* controls = Controls::of(window);
    return controls ? controls->rowOf(target) : nullptr;
}

bool isOfKind(HWND window, HWND target, form::Kind kind) {
    const form::Control* control = describedControl(window, target);
    return control && control->kind == kind;
}

bool isDown(int virtualKey) { return GetKeyState(virtualKey) < 0; }

HWND buttonForLetter(HWND window, wchar_t letter) {
    const Controls* controls = Controls::of(window);
    return controls ? controls->buttonForLetter(letter) : nullptr;
}

// A field where Enter is the window's to take; a drop-down with its list open
// takes Enter to choose.
bool isEnterField(HWND window, HWND target) {
    if (isOfKind(window, target, form::Kind::DropDown)) return !SendMessageW(target, CB_GETDROPPEDSTATE, 0, 0);
    return isOfKind(window, target, form::Kind::Edit);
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

// Enter presses the focused push button, and in a field the window decides;
// on any other control it does nothing.
bool takeEnter(HWND window, const MSG& message) {
    if (message.message == WM_CHAR && message.wParam == L'\r') return true;
    if (message.message != WM_KEYDOWN || message.wParam != VK_RETURN) return false;
    if (isOfKind(window, message.hwnd, form::Kind::Button)) {
        press(message.hwnd);
    } else if (isEnterField(window, message.hwnd)) {
        SendMessageW(window, enterInFieldMessage, 0, reinterpret_cast<LPARAM>(message.hwnd));
    } else if (isOfKind(window, message.hwnd, form::Kind::DropDown)) {
        return false;  // its open list takes Enter
    }
    return true;
}

// Ctrl with a letter in a control that the description gives a button for
// it: the letter, the description's lookup and the message the window gets.
struct ControlKey {
    WPARAM letter;
    const form::Control* (*button)(const form::Window&, const form::Control&);
    UINT message;
};
constexpr ControlKey controlKeys[] = {
    {'C', form::copyButton, copyKeyMessage},
    {'V', form::pasteButton, pasteKeyMessage},
};

bool takeControlKey(HWND window, const MSG& message) {
    if (message.message != WM_KEYDOWN || !isDown(VK_CONTROL) || isDown(VK_MENU)) return false;
    const Controls* controls = Controls::of(window);
    const form::Control* control = describedControl(window, message.hwnd);
    if (!control) return false;
    for (const ControlKey& key : controlKeys) {
        if (message.wParam != key.letter || !key.button(controls->window(), *control)) continue;
        SendMessageW(window, key.message, 0, reinterpret_cast<LPARAM>(message.hwnd));
        return true;
    }
    return false;
}

bool takeSelectAll(HWND window, const MSG& message) {
    if (message.message != WM_KEYDOWN || message.wParam != 'A') return false;
    if (!isDown(VK_CONTROL) || isDown(VK_MENU) || !isOfKind(window, message.hwnd, form::Kind::Edit)) return false;
    SendMessageW(message.hwnd, EM_SETSEL, 0, -1);
    return true;
}

// Takes one of the window's own keys; true when the message was handled.
bool takeWindowKey(HWND window, const MSG& message) {
    if (!isOurs(window, message.hwnd)) return false;
    return takeAccelerator(window, message) || takeEnter(window, message) || takeControlKey(window, message) ||
           takeSelectAll(window, message);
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

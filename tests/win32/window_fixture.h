#pragma once
// A window with recording boxes and a fixed random draw, and helpers that
// drive it with real window messages and keyboard input.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "form/layout.h"
#include "rtl/random.h"
#include "tests/random_sources.h"
#include "win32/Unit1.h"
#include "win32/dialogs.h"
#include "win32/keys.h"
#include "win32/wide_text.h"

namespace test {

struct DialogRecord {
    std::vector<std::string> notices;
    std::vector<std::string> errors;
};

class RecordingDialogs : public win32::Dialogs {
public:
    explicit RecordingDialogs(DialogRecord& record) : record_(record) {}
    void showNotice(HWND, std::wstring_view text) override { record_.notices.push_back(win32::narrow(text)); }
    void showError(HWND, std::wstring_view text) override { record_.errors.push_back(win32::narrow(text)); }

private:
    DialogRecord& record_;
};

// Hands every waiting message to the window as the program's loop does.
inline void pump(HWND window) {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message != WM_QUIT) win32::dispatchWindowMessage(window, message);
    }
}

// Pumps until `done` holds or the time is up; the last answer of `done`.
template <typename Done>
bool pumpUntil(HWND window, Done done, std::chrono::milliseconds limit = std::chrono::milliseconds(3000)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        pump(window);
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    return true;
}

// Brings a shown window to the front and waits until it is active with the
// focus in it.
inline bool becomesActive(HWND window) {
    SetForegroundWindow(window);
    return pumpUntil(window, [&] { return GetForegroundWindow() == window && GetFocus() != nullptr; });
}

inline std::string textOf(HWND control) { return win32::narrow(win32::windowText(control)); }

inline void setTextOf(HWND control, std::string_view text) {
    SetWindowTextW(control, win32::widen(text).c_str());
}

struct Form {
    explicit Form(std::unique_ptr<rtl::RandomSource> random = nullptr, std::unique_ptr<win32::Dialogs> dialogs = nullptr)
        : window(dialogs ? std::move(dialogs) : std::make_unique<RecordingDialogs>(record),
                 random ? std::move(random) : fixedDraw()) {}

    // The draw of the window's own fixed random source, when it has one.
    void setDraw(std::int32_t value) const { draw->set(value); }

    HWND handle() const { return window.handle(); }
    HWND control(const char* name) const { return window.control(name); }
    std::string text(const char* name) const { return textOf(control(name)); }
    void setText(const char* name, std::string_view text) const { setTextOf(control(name), text); }

    // Shows the window and waits until it is active with the focus in it.
    [[nodiscard]] bool showActive() {
        window.show();
        return becomesActive(handle());
    }

    // The name of the control with the focus, empty when none of them has it.
    std::string focusName() const {
        const HWND focused = GetFocus();
        for (const form::Control& c : form::mainWindow.controls) {
            if (control(c.name) == focused) return c.name;
        }
        return {};
    }

    void pump() const { test::pump(handle()); }

    // Back to the state right after start: starting texts, box clear, focus
    // in EATK, nothing recorded.
    void restart() {
        for (const form::Control& c : form::mainWindow.controls) {
            if (c.kind == form::Edit) setText(c.name, c.caption);
            if (c.kind == form::CheckBox) SendMessageW(control(c.name), BM_SETCHECK, BST_UNCHECKED, 0);
        }
        SetFocus(control("EATK"));
        pump();
        record = {};
        if (draw) draw->set(20);
    }

    ConstantRandom* draw = nullptr;
    DialogRecord record;
    TForm1 window;

private:
    std::unique_ptr<rtl::RandomSource> fixedDraw() {
        auto fixed = std::make_unique<ConstantRandom>(20);
        draw = fixed.get();
        return fixed;
    }
};

// One window for a suite of tests that leave it open, restarted before each
// test: without a window manager Wine takes two seconds to take a window off
// the screen.
template <typename Window>
class SharedWindowTest : public testing::Test {
protected:
    static void SetUpTestSuite() { shared_ = new Window; }
    static void TearDownTestSuite() {
        delete shared_;
        shared_ = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(form.showActive());
        form.restart();
    }

    Window& form = *shared_;

private:
    static inline Window* shared_ = nullptr;
};
using SharedFormTest = SharedWindowTest<Form>;

// The user's decimal separator for as long as it lives, announced to the
// window as the system announces a change; the old setting comes back after.
// Wine reads a process's regional settings once, so only this process sees it.
class DecimalSeparatorSetting {
public:
    DecimalSeparatorSetting(HWND window, const wchar_t* separator) : window_(window) {
        GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, old_, static_cast<int>(std::size(old_)));
        set(separator);
    }
    ~DecimalSeparatorSetting() { set(old_); }
    DecimalSeparatorSetting(const DecimalSeparatorSetting&) = delete;
    DecimalSeparatorSetting& operator=(const DecimalSeparatorSetting&) = delete;

private:
    void set(const wchar_t* separator) {
        SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator);
        SendMessageW(window_, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
    }
    HWND window_;
    wchar_t old_[8] = {};
};

// Types a text into a field character by character, as the keyboard's
// characters arrive; the field's text is replaced.
inline void type(Form& form, const char* field, std::string_view text) {
    const HWND edit = form.control(field);
    SetFocus(edit);
    SendMessageW(edit, EM_SETSEL, 0, -1);
    SendMessageW(edit, WM_CLEAR, 0, 0);
    for (const wchar_t c : win32::widen(text)) PostMessageW(edit, WM_CHAR, c, 1);
    form.pump();
}

// Keys as the keyboard sends them, through the system's input queue.
struct Key {
    WORD virtualKey;
    bool up;
};

inline void sendKeys(const std::vector<Key>& keys) {
    std::vector<INPUT> inputs;
    for (const Key& key : keys) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key.virtualKey;
        input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key.virtualKey, MAPVK_VK_TO_VSC));
        input.ki.dwFlags = key.up ? KEYEVENTF_KEYUP : 0;
        inputs.push_back(input);
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// One key pressed and released, with modifiers held down around it.
inline void pressKey(WORD virtualKey, std::vector<WORD> modifiers = {}) {
    std::vector<Key> keys;
    for (WORD modifier : modifiers) keys.push_back({modifier, false});
    keys.push_back({virtualKey, false});
    keys.push_back({virtualKey, true});
    for (auto it = modifiers.rbegin(); it != modifiers.rend(); ++it) keys.push_back({*it, true});
    sendKeys(keys);
}

// Presses a key on the window and hands the input to it until the queue is empty.
inline void pressKey(Form& form, WORD virtualKey, std::vector<WORD> modifiers = {}) {
    pressKey(virtualKey, std::move(modifiers));
    for (int i = 0; i < 5; ++i) {
        form.pump();
        Sleep(5);
    }
}

// The selection of an edit field.
struct Selection {
    DWORD start, end;
    bool operator==(const Selection&) const = default;
};

inline Selection selectionOf(HWND edit) {
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {start, end};
}

}  // namespace test

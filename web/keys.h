#pragma once
// The window's keys as on the desktop: Tab and Shift+Tab through the tab stops
// in their order, wrapping within the window, a field entered by Tab with its
// text selected; Alt with a button's accelerator letter presses the button
// without moving the focus. Enter (the focused button) and Esc (nothing) are
// the browser's own.
#include <functional>
#include <string_view>
#include <vector>

#include <emscripten/val.h>

namespace web {

// What a window's keys reach: its tab stops, first to last, and the button
// that Alt with a letter (lower case) presses, or null.
struct KeyTable {
    std::vector<const char*> stops;
    std::function<const char*(char letter)> buttonFor;
};

// The main window's (form/layout.h) and the series window's
// (form/series_window.h).
KeyTable mainWindowKeys();
KeyTable seriesWindowKeys();

class WindowKeys {
public:
    using Press = std::function<void(std::string_view button)>;

    // `active` tells whether the window takes keys now (no box open, not ended).
    WindowKeys(Press press, std::function<bool()> active, KeyTable table = mainWindowKeys());

    // Listens on the whole page, before the browser and the focused control.
    void listen();

    // Presses the button of a key's accelerator, if any: `key` holds a key
    // event's fields (key, code, altKey, ctrlKey, metaKey).
    bool press(emscripten::val key);

private:
    void onKeyDown(emscripten::val event);
    bool moveFocus(emscripten::val event);
    bool pressAccelerator(emscripten::val event);

    Press press_;
    std::function<bool()> active_;
    KeyTable table_;
};

// Gives the focus to a control; a text field gets its text selected, as when
// entered by Tab.
void focusEntered(emscripten::val control);

}  // namespace web

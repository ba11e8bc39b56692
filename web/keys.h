#pragma once
// A window's keys as on the desktop, from its description: Tab and Shift+Tab
// through the tab stops in their order, wrapping within the window, a field
// entered by Tab with its text selected; Alt with a button's accelerator
// letter presses the button without moving the focus; Enter in a field
// presses the window's Enter button and Ctrl+C in its copy key's control the
// copy button, where the window has them. Enter on a button (the focused
// button) and Esc (nothing) are the browser's own.
#include <functional>
#include <string_view>

#include <emscripten/val.h>

#include "form/window.h"

namespace web {

class WindowKeys {
public:
    using Press = std::function<void(std::string_view button)>;

    // `active` tells whether the window takes keys now (no box open, not ended).
    WindowKeys(const form::Window& window, Press press, std::function<bool()> active);

    // Listens on the whole page, before the browser and the focused control.
    void listen();

    // Presses the button of a key's accelerator, if any: `key` holds a key
    // event's fields (key, code, altKey, ctrlKey, metaKey).
    bool press(emscripten::val key);

private:
    void onKeyDown(emscripten::val event);
    bool moveFocus(emscripten::val event);
    bool pressAccelerator(emscripten::val event);
    const form::Control* buttonForKey(emscripten::val event) const;

    const form::Window& window_;
    Press press_;
    std::function<bool()> active_;
};

// Gives the focus to a control; a text field gets its text selected, as when
// entered by Tab.
void focusEntered(emscripten::val control);

}  // namespace web

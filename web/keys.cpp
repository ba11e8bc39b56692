#include "web/keys.h"

#include <string>

#include "web/dom.h"
#include "web/events.h"

namespace web {
namespace {

bool flag(val event, const char* name) { return event[name].as<bool>(); }

bool greyed(const form::Control& c) { return elementById(c.name)["disabled"].as<bool>(); }

// The stop after (or before) the focused one, wrapping, past the greyed ones
// as on the desktop; from the first (or last) when the focus is on none of
// them. The focused one when all others are greyed.
const form::Control* nextStop(const form::TabStops& stops, std::string_view focused, bool backwards) {
    const int count = static_cast<int>(stops.size());
    int at = backwards ? 0 : count - 1;
    for (int i = 0; i < count; ++i) {
        if (focused == stops[static_cast<std::size_t>(i)]->name) at = i;
    }
    const int step = backwards ? count - 1 : 1;
    for (int next = (at + step) % count, tried = 0; tried < count; next = (next + step) % count, ++tried) {
        if (!greyed(*stops[static_cast<std::size_t>(next)])) return stops[static_cast<std::size_t>(next)];
    }
    return stops[static_cast<std::size_t>(at)];
}

// The letter a key stands for: the key's own, or the letter key's position
// when Alt gives another character on the keyboard's layout.
char keyLetter(val event) {
    const std::string key = event["key"].as<std::string>();
    if (key.size() == 1 && key[0] >= 'a' && key[0] <= 'z') return key[0];
    if (key.size() == 1 && key[0] >= 'A' && key[0] <= 'Z') return static_cast<char>(key[0] - 'A' + 'a');
    const std::string code = event["code"].as<std::string>();
    if (code.size() == 4 && code.starts_with("Key")) return static_cast<char>(code[3] - 'A' + 'a');
    return 0;
}

// A field Enter is typed in: a text field or a drop-down.
bool isField(val element) {
    if (element.isNull() || element.isUndefined()) return false;
    const std::string tag = element["tagName"].as<std::string>();
    return (tag == "INPUT" && element["type"].as<std::string>() == "text") || tag == "SELECT";
}

// The control of the window that holds the focus, as deep in it as it is.
const form::Control* focusedControl(const form::Window& window, val focused) {
    for (const form::Control& c : window.controls) {
        const val element = elementById(c.name);
        if (!element.isNull() && element.call<bool>("contains", focused)) return &c;
    }
    return nullptr;
}

}  // namespace

void focusEntered(val control) {
    control.call<void>("focus");
    const val type = control["type"];
    if (type.isString() && type.as<std::string>() == "text") control.call<void>("select");
}

WindowKeys::WindowKeys(const form::Window& window, Press press, std::function<bool()> active)
    : window_(window), press_(std::move(press)), active_(std::move(active)) {}

void WindowKeys::listen() {
    web::listen(document(), "keydown", [this](val event) { onKeyDown(event); }, true);
}

void WindowKeys::onKeyDown(val event) {
    if (!active_()) return;
    if (moveFocus(event) || pressAccelerator(event)) {
        event.call<void>("preventDefault");
        event.call<void>("stopPropagation");
    }
}

bool WindowKeys::press(val key) { return pressAccelerator(key); }

bool WindowKeys::moveFocus(val event) {
    if (event["key"].as<std::string>() != "Tab" || flag(event, "altKey") || flag(event, "ctrlKey") ||
        flag(event, "metaKey")) {
        return false;
    }
    const val focused = document()["activeElement"];
    const std::string id = focused.isNull() ? std::string() : focused["id"].as<std::string>();
    focusEntered(elementById(nextStop(form::tabStops(window_), id, flag(event, "shiftKey"))->name));
    return true;
}

// Alt with a letter, Enter in a field, Ctrl+C in the copy key's control.
const form::Control* WindowKeys::buttonForKey(val event) const {
    if (flag(event, "metaKey")) return nullptr;
    const bool alt = flag(event, "altKey"), ctrl = flag(event, "ctrlKey");
    if (alt) {
        const char letter = ctrl ? 0 : keyLetter(event);
        return letter ? form::buttonForAccelerator(window_, static_cast<unsigned char>(letter)) : nullptr;
    }
    const std::string key = event["key"].as<std::string>();
    const val focused = document()["activeElement"];
    if (key == "Enter" && !ctrl && !flag(event, "shiftKey") && isField(focused)) return form::enterButton(window_);
    if (ctrl && (key == "c" || key == "C") && !focused.isNull()) {
        const form::Control* in = focusedControl(window_, focused);
        return in ? form::copyButton(window_, *in) : nullptr;
    }
    return nullptr;
}

bool WindowKeys::pressAccelerator(val event) {
    const form::Control* button = buttonForKey(event);
    if (button) press_(button->name);
    return button != nullptr;
}

}  // namespace web

#include "web/keys.h"

#include <string>

#include "form/layout.h"
#include "form/series_window.h"
#include "web/dom.h"
#include "web/events.h"

namespace web {
namespace {

bool flag(val event, const char* name) { return event[name].as<bool>(); }

// The stop after (or before) the focused one, wrapping; the first (or last)
// when the focus is on none of them.
const char* nextStop(const std::vector<const char*>& stops, std::string_view focused, bool backwards) {
    const int count = static_cast<int>(stops.size());
    int at = -1;
    for (int i = 0; i < count; ++i) {
        if (focused == stops[static_cast<std::size_t>(i)]) at = i;
    }
    const int next = at < 0 ? (backwards ? count - 1 : 0) : (at + (backwards ? count - 1 : 1)) % count;
    return stops[static_cast<std::size_t>(next)];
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

}  // namespace

KeyTable mainWindowKeys() {
    KeyTable table;
    for (const form::Control* stop : form::tabStops()) table.stops.push_back(stop->name);
    table.buttonFor = [](char letter) -> const char* {
        const form::Control* button = form::buttonForAccelerator(static_cast<unsigned char>(letter));
        return button ? button->name : nullptr;
    };
    return table;
}

KeyTable seriesWindowKeys() {
    KeyTable table;
    for (const form::series::Control* stop : form::series::tabStops()) table.stops.push_back(stop->name);
    table.buttonFor = [](char letter) -> const char* {
        const form::series::Control* button = form::series::buttonForAccelerator(static_cast<unsigned char>(letter));
        return button ? button->name : nullptr;
    };
    return table;
}

void focusEntered(val control) {
    control.call<void>("focus");
    const val type = control["type"];
    if (type.isString() && type.as<std::string>() == "text") control.call<void>("select");
}

WindowKeys::WindowKeys(Press press, std::function<bool()> active, KeyTable table)
    : press_(std::move(press)), active_(std::move(active)), table_(std::move(table)) {}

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
    focusEntered(elementById(nextStop(table_.stops, id, flag(event, "shiftKey"))));
    return true;
}

bool WindowKeys::pressAccelerator(val event) {
    if (!flag(event, "altKey") || flag(event, "ctrlKey") || flag(event, "metaKey")) return false;
    const char letter = keyLetter(event);
    if (letter == 0) return false;
    const char* button = table_.buttonFor(letter);
    if (button) press_(button);
    return button != nullptr;
}

}  // namespace web

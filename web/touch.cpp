#include "web/touch.h"

#include <string>

#include "web/dom.h"
#include "web/events.h"
#include "web/keys.h"

namespace web {
namespace {

bool& lastPressByTouch() {
    static bool touch = false;
    return touch;
}

// The field whose keyboard is held back, and the keyboard it asks for.
struct Held {
    val field = val::null();
    val keyboard = val::null();
};

Held& held() {
    static Held h;
    return h;
}

// The field asks for its own keyboard again.
void release() {
    Held& h = held();
    if (h.field.isNull()) return;
    if (h.keyboard.isNull()) {
        h.field.call<void>("removeAttribute", std::string("inputmode"));
    } else {
        h.field.call<void>("setAttribute", std::string("inputmode"), h.keyboard);
    }
    h = Held{};
}

}  // namespace

void watchTouch() {
    listen(document(), "pointerdown", [](val event) {
        lastPressByTouch() = event["pointerType"].as<std::string>() != "mouse";
        release();
    }, true);
    listen(document(), "keydown", [](val) {
        lastPressByTouch() = false;
        release();
    }, true);
    listen(document(), "focusout", [](val event) {
        if (event["target"] == held().field) release();
    }, true);
}

// A field whose keyboard is "none" brings up none when it gets the focus
// (where the browser follows inputmode).
void focusWithoutKeyboard(val control) {
    release();
    if (lastPressByTouch() && control["type"].as<std::string>() == "text" && !control["readOnly"].as<bool>()) {
        held() = Held{control, control.call<val>("getAttribute", std::string("inputmode"))};
        control.call<void>("setAttribute", std::string("inputmode"), std::string("none"));
    }
    focusEntered(control);
}

}  // namespace web

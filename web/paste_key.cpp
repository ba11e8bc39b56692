/*
 * Turns a paste inside the key's control into a press of its button, with the text held in pasted_
 * until press_ returns.
 */
#include "web/paste_key.h"

#include "web/dom.h"
#include "web/events.h"

namespace web {

PasteKey::PasteKey(const form::Window& window, Press press) : key_(window.pasteKey), press_(std::move(press)) {}

void PasteKey::listen() {
    if (!key_) return;
    web::listen(document(), "paste", [this](val event) {
        const val control = elementById(key_->control);
        // Tested before preventDefault, so a paste elsewhere keeps the browser's own effect.
        if (control.isNull() || !control.call<bool>("contains", event["target"])) return;
        event.call<void>("preventDefault");
        pasted_ = event["clipboardData"].call<std::string>("getData", std::string("text/plain"));
        press_(key_->button);
        pasted_.reset();
    });
}

}  // namespace web

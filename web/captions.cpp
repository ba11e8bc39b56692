/*
 * Shows a label's new caption and keeps the accessible name of its field in step.
 */
#include "web/captions.h"

#include <string>

#include "form/window.h"
#include "form/text_rules.h"
#include "web/dom.h"

namespace web {

void setCaption(const form::Window& window, std::string_view name, std::string_view caption) {
    showLines(elementById(name), form::captionLines(caption));
    // Null when the label names no field; then only the visible text changes.
    if (const form::Control* field = form::fieldNamedBy(window, form::control(window, name))) {
        elementById(field->name).call<void>("setAttribute", std::string("aria-label"), form::spokenName(caption));
    }
}

}  // namespace web

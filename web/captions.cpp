#include "web/captions.h"

#include <string>

#include "form/layout.h"
#include "form/text_rules.h"
#include "web/dom.h"

namespace web {

void setCaption(std::string_view name, std::string_view caption) {
    showLines(elementById(name), form::captionLines(caption));
    if (const form::Control* field = form::fieldNamedBy(form::control(name))) {
        elementById(field->name).call<void>("setAttribute", std::string("aria-label"), form::spokenName(caption));
    }
}

}  // namespace web

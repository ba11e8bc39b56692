#include "web/dom.h"

namespace web {

val document() { return val::global("document"); }

val elementById(std::string_view id) { return document().call<val>("getElementById", std::string(id)); }

val create(const char* tag, val parent) {
    val element = document().call<val>("createElement", std::string(tag));
    if (!parent.isUndefined()) parent.call<void>("append", element);
    return element;
}

void appendText(val parent, std::string_view text) {
    parent.call<void>("append", document().call<val>("createTextNode", std::string(text)));
}

void showLines(val element, const std::vector<std::string_view>& lines) {
    element.call<void>("replaceChildren");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) create("br", element);
        appendText(element, lines[i]);
    }
}

}  // namespace web

#include "web/dom.h"

namespace web {

val document() { return val::global("document"); }

val elementById(std::string_view id) { return document().call<val>("getElementById", std::string(id)); }

std::u16string utf16(std::string_view text) { return val(std::string(text)).as<std::u16string>(); }

val create(const char* tag, val parent) {
    val element = document().call<val>("createElement", std::string(tag));
    parent.call<void>("append", element);
    return element;
}

// The browser turns each line feed of innerText into a line break and keeps
// the rest as text: one call instead of a node for each line and break.
void showLines(val element, const std::vector<std::string_view>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += '\n';
        text += lines[i];
    }
    element.set("innerText", text);
}

}  // namespace web

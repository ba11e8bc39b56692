#include "web/dom.h"

namespace web {

val document() { return val::global("document"); }

val elementById(std::string_view id) { return document().call<val>("getElementById", std::string(id)); }

val create(const char* tag, val parent) {
    val element = document().call<val>("createElement", std::string(tag));
    if (!parent.isUndefined()) parent.call<void>("append", element);
    return element;
}

void setStyle(val element, const char* property, const std::string& value) {
    element["style"].call<void>("setProperty", std::string(property), value);
}

std::string px(int pixels) { return std::to_string(pixels) + "px"; }

std::string cssColour(form::Rgb colour) {
    return "rgb(" + std::to_string(colour.red) + " " + std::to_string(colour.green) + " " +
           std::to_string(colour.blue) + ")";
}

void place(val element, int left, int top) {
    setStyle(element, "left", px(left));
    setStyle(element, "top", px(top));
}

void place(val element, int left, int top, int width, int height) {
    place(element, left, top);
    setStyle(element, "width", px(width));
    setStyle(element, "height", px(height));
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

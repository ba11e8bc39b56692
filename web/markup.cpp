#include "web/markup.h"

#include <algorithm>
#include <array>
#include <vector>

#include "form/layout.h"
#include "form/text_rules.h"

namespace web {
namespace {

using form::Control;
using enum form::Kind;

struct FontFile {
    const char* weight;
    const char* path;
};

// The stand-in's faces shipped in the page's fonts/ folder (web/CMakeLists.txt).
constexpr std::array<FontFile, 2> standInFiles = {{
    {"normal", "fonts/LiberationSans-Regular.woff2"},
    {"bold", "fonts/LiberationSans-Bold.woff2"},
}};

// The box of a check box, as the desktop draws it at 96 pixels per inch.
constexpr int checkBoxSize = 13;

}  // namespace

std::string px(int pixels) { return std::to_string(pixels) + "px"; }

std::string attribute(std::string_view name, std::string_view value) {
    return " " + std::string(name) + "=\"" + escaped(value) + "\"";
}

namespace {

std::string position(int left, int top) { return "left:" + px(left) + ";top:" + px(top); }

std::string placed(const Control& control) {
    return attribute("style", position(control.left, control.top) + ";width:" + px(control.width) +
                                  ";height:" + px(control.height));
}

const char* headingOf(const Control& label) {
    for (const form::Heading& heading : form::headings) {
        if (std::string_view(heading.label) == label.name) return heading.caption;
    }
    return nullptr;
}

// What a label shows from the start: its heading, which the creation handler
// sets again, or its caption.
std::string_view startingCaption(const Control& label) {
    const char* heading = headingOf(label);
    return heading ? heading : label.caption;
}

std::string lines(std::string_view caption) {
    const auto all = form::captionLines(caption);
    std::string out;
    for (std::size_t i = 0; i < all.size(); ++i) out += (i > 0 ? "<br>" : "") + escaped(all[i]);
    return out;
}

// The attributes a field takes from its label and its footnote.
std::string named(const Control& field) {
    std::string out;
    if (const Control* label = form::labelAbove(field)) {
        const std::string_view caption = startingCaption(*label);
        if (!caption.empty()) out += attribute("aria-label", form::spokenName(caption));
    }
    for (const form::Footnote& footnote : form::footnotes) {
        if (std::string_view(footnote.field) == field.name) out += attribute("aria-describedby", footnote.note);
    }
    return out;
}

// The on-screen keyboard an editable field asks for: digits with sign and
// separator, where the browser has one; the field still takes any text.
constexpr const char* numberKeyboard = " inputmode=\"decimal\"";

std::string label(const Control& control) {
    const Control* field = form::fieldNamedBy(control);
    return "<label" + attribute("id", control.name) + (control.bold ? attribute("class", "bold") : "") +
           (field ? attribute("for", field->name) : "") + attribute("style", position(control.left, control.top)) +
           ">" + lines(startingCaption(control)) + "</label>";
}

std::string edit(const Control& control) {
    return "<input type=\"text\"" + attribute("id", control.name) + attribute("value", control.caption) +
           (control.readOnly ? " readonly" : numberKeyboard) + " spellcheck=\"false\" autocomplete=\"off\"" +
           named(control) + placed(control) + ">";
}

}  // namespace

std::string acceleratedCaption(std::string_view caption) {
    const std::size_t mark = caption.find('&');
    if (mark == caption.npos || mark + 1 >= caption.size()) return escaped(caption);
    return escaped(caption.substr(0, mark)) + "<u>" + escaped(caption.substr(mark + 1, 1)) + "</u>" +
           escaped(caption.substr(mark + 2));
}

// The box at the left edge of the rectangle, centred in its height; the
// caption over the whole rectangle, padded past the box (web/page.css).
std::string checkBoxMarkup(std::string_view name, std::string_view caption, const form::Rect& r) {
    const int top = r.top + (r.height - checkBoxSize) / 2;
    return "<input type=\"checkbox\"" + attribute("id", name) + " class=\"check\"" +
           attribute("style", position(r.left, top) + ";width:" + px(checkBoxSize) + ";height:" + px(checkBoxSize)) +
           "><label" + attribute("for", name) + " class=\"check-caption\"" +
           attribute("style", position(r.left, r.top) + ";width:" + px(r.width) + ";height:" + px(r.height)) + ">" +
           escaped(caption) + "</label>";
}

namespace {

std::string button(const Control& control) {
    std::string keys;
    if (const char letter = form::accelerator(control.caption)) {
        keys = attribute("aria-keyshortcuts", std::string("Alt+") + static_cast<char>(letter - 'a' + 'A'));
    }
    return "<button type=\"button\"" + attribute("id", control.name) + keys + placed(control) +
           ">" + acceleratedCaption(control.caption) + "</button>";
}

// The check box is the browser's own, its box at the left edge of the
// control's rectangle, centred in its height; its caption fills the rectangle
// beside the box (the page's style, web/page.css).
std::string checkBox(const Control& control) {
    return checkBoxMarkup(control.name, control.caption, {control.left, control.top, control.width, control.height});
}

std::string controlMarkup(const Control& control) {
    switch (control.kind) {
    case Label: return label(control);
    case Edit: return edit(control);
    case Button: return button(control);
    case CheckBox: return checkBox(control);
    }
    return {};
}

bool labelsAField(const Control& c) { return c.kind == Label && fieldNamedBy(c) != nullptr; }

// The controls in the order the page holds them, which is the order of the
// tab stops: each stop after the label that names it; the labels that name no
// field and stand above every stop (the headings) first, the others (the
// footnote) last. Their places on the screen come from the description.
std::vector<const Control*> documentOrder() {
    const auto stops = form::tabStops();
    const int firstRow = (*std::min_element(stops.begin(), stops.end(), [](const Control* a, const Control* b) {
                             return a->top < b->top;
                         }))->top;
    std::vector<const Control*> order;
    const auto free = [](const Control& c) { return c.tabOrder == form::noTabStop && !labelsAField(c); };
    for (const Control& c : form::controls) {
        if (free(c) && c.top < firstRow) order.push_back(&c);
    }
    for (const Control* stop : stops) {
        if (const Control* label = stop->kind == Edit ? form::labelAbove(*stop) : nullptr) order.push_back(label);
        order.push_back(stop);
    }
    for (const Control& c : form::controls) {
        if (free(c) && c.top >= firstRow) order.push_back(&c);
    }
    return order;
}

std::string quoted(const char* family) { return std::string("\"") + family + "\""; }

std::string clientStyle() {
    const form::WindowProperties& w = form::window;
    return "width:" + px(w.clientWidth) + ";height:" + px(w.clientHeight) + ";" +
           clientLook(w.background, w.fontFamily, w.fontPixels);
}

}  // namespace

std::string clientLook(form::Rgb background, const char* fontFamily, int fontPixels) {
    return "background-color:rgb(" + std::to_string(background.red) + " " + std::to_string(background.green) + " " +
           std::to_string(background.blue) + ");font-family:" + quoted(fontFamily) + ", " +
           quoted(form::fontStandIn) + ", sans-serif;font-size:" + px(fontPixels);
}

std::string escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string windowMarkup(bool loading) {
    const std::string name = form::window.name;
    std::string out = "<main class=\"window\">\n<h1" + attribute("id", name + "-title") + " class=\"titlebar\">" +
                      escaped(form::window.title) + "</h1>\n<div" + attribute("id", name) +
                      " class=\"client\" role=\"group\"" + attribute("aria-labelledby", name + "-title") +
                      (loading ? " aria-busy=\"true\"" : "") +
                      attribute("style", clientStyle()) + ">\n";
    for (const Control* control : documentOrder()) out += controlMarkup(*control) + "\n";
    return out + "</div>\n</main>";
}

std::string fontPreloads() {
    std::string out;
    for (const FontFile& file : standInFiles) {
        out += "<link rel=\"preload\"" + attribute("href", file.path) + " as=\"font\" type=\"font/woff2\" crossorigin>\n";
    }
    return out;
}

std::string fontFaces() {
    std::string out;
    for (const FontFile& file : standInFiles) {
        out += "@font-face {\n  font-family: " + quoted(form::fontStandIn) + ";\n  font-weight: " + file.weight +
               ";\n  src: url(" + file.path + ") format(\"woff2\");\n}\n";
    }
    return out;
}

}  // namespace web

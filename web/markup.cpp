#include "web/markup.h"

#include <array>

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

std::string px(int pixels) { return std::to_string(pixels) + "px"; }

std::string attribute(std::string_view name, std::string_view value) {
    return " " + std::string(name) + "=\"" + escaped(value) + "\"";
}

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

// What a label shows at start: its caption, or its heading's in the bare page.
std::string_view startingCaption(const Control& label, bool withHeadings) {
    const char* heading = headingOf(label);
    return withHeadings && heading ? heading : label.caption;
}

std::string lines(std::string_view caption) {
    const auto all = form::captionLines(caption);
    std::string out;
    for (std::size_t i = 0; i < all.size(); ++i) out += (i > 0 ? "<br>" : "") + escaped(all[i]);
    return out;
}

// The attributes a field takes from its label and its footnote.
std::string named(const Control& field, bool withHeadings) {
    std::string out;
    if (const Control* label = form::labelAbove(field)) {
        const std::string_view caption = startingCaption(*label, withHeadings);
        if (!caption.empty()) out += attribute("aria-label", form::spokenName(caption));
    }
    for (const form::Footnote& footnote : form::footnotes) {
        if (std::string_view(footnote.field) == field.name) out += attribute("aria-describedby", footnote.note);
    }
    return out;
}

std::string tabStop(const Control& control) {
    return control.tabOrder == form::noTabStop ? "" : attribute("tabindex", std::to_string(control.tabOrder + 1));
}

std::string label(const Control& control, bool withHeadings) {
    const Control* field = form::fieldNamedBy(control);
    return "<label" + attribute("id", control.name) + (control.bold ? attribute("class", "bold") : "") +
           (field ? attribute("for", field->name) : "") + attribute("style", position(control.left, control.top)) +
           ">" + lines(startingCaption(control, withHeadings)) + "</label>";
}

std::string edit(const Control& control, bool withHeadings) {
    return "<input type=\"text\"" + attribute("id", control.name) + attribute("value", control.caption) +
           (control.readOnly ? " readonly" : "") + " spellcheck=\"false\" autocomplete=\"off\"" + tabStop(control) +
           named(control, withHeadings) + placed(control) + ">";
}

// The caption without its "&", the letter after it underlined.
std::string acceleratedCaption(std::string_view caption) {
    const std::size_t mark = caption.find('&');
    if (mark == caption.npos || mark + 1 >= caption.size()) return escaped(caption);
    return escaped(caption.substr(0, mark)) + "<u>" + escaped(caption.substr(mark + 1, 1)) + "</u>" +
           escaped(caption.substr(mark + 2));
}

std::string button(const Control& control) {
    std::string keys;
    if (const char letter = form::accelerator(control.caption)) {
        keys = attribute("aria-keyshortcuts", std::string("Alt+") + static_cast<char>(letter - 'a' + 'A'));
    }
    return "<button type=\"button\"" + attribute("id", control.name) + tabStop(control) + keys + placed(control) +
           ">" + acceleratedCaption(control.caption) + "</button>";
}

// The check box fills the control's rectangle and draws its box at the left
// edge (the page's style, web/Project1.css); its caption lies over it, beside the box.
std::string checkBox(const Control& control) {
    return "<input type=\"checkbox\"" + attribute("id", control.name) + " class=\"check\"" + tabStop(control) +
           placed(control) + ">" + "<label" + attribute("for", control.name) + " class=\"check-caption\"" +
           placed(control) + ">" + escaped(control.caption) + "</label>";
}

std::string controlMarkup(const Control& control, bool withHeadings) {
    switch (control.kind) {
    case Label: return label(control, withHeadings);
    case Edit: return edit(control, withHeadings);
    case Button: return button(control);
    case CheckBox: return checkBox(control);
    }
    return {};
}

std::string quoted(const char* family) { return std::string("\"") + family + "\""; }

std::string clientStyle() {
    const form::WindowProperties& w = form::window;
    return "width:" + px(w.clientWidth) + ";height:" + px(w.clientHeight) + ";background-color:rgb(" +
           std::to_string(w.background.red) + " " + std::to_string(w.background.green) + " " +
           std::to_string(w.background.blue) + ");font-family:" + quoted(w.fontFamily) + ", " +
           quoted(form::fontStandIn) + ", sans-serif;font-size:" + px(w.fontPixels);
}

}  // namespace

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

std::string windowMarkup(bool withHeadings) {
    const std::string name = form::window.name;
    std::string out = "<main class=\"window\">\n<h1" + attribute("id", name + "-title") + " class=\"titlebar\">" +
                      escaped(form::window.title) + "</h1>\n<div" + attribute("id", name) +
                      " class=\"client\" role=\"group\"" + attribute("aria-labelledby", name + "-title") +
                      attribute("style", clientStyle()) + ">\n";
    for (const Control& control : form::controls) out += controlMarkup(control, withHeadings) + "\n";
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

#include "web/markup.h"

#include <algorithm>
#include <array>
#include <vector>

#include "form/layout.h"
#include "form/text_rules.h"

namespace web {
namespace {

using form::Control;
using form::Window;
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

// The on-screen keyboard an editable field asks for: digits with sign and
// separator, where the browser has one; the field still takes any text.
constexpr const char* numberKeyboard = " inputmode=\"decimal\"";

// What the writers of one window's elements read.
struct Writing {
    const Window& window;
    const PageContent& content;
};

std::string position(int left, int top) { return "left:" + px(left) + ";top:" + px(top); }

std::string placed(const form::Rect& r) {
    return attribute("style", position(r.left, r.top) + ";width:" + px(r.width) + ";height:" + px(r.height));
}

// Where a control goes: its own place, or the window's for one it places.
form::Rect rectOf(const Writing& w, const Control& c) {
    if (c.width == 0 && w.content.place) return w.content.place(c);
    return {c.left, c.top, c.width, c.height};
}

std::string contentOf(const Writing& w, const Control& c) { return w.content.content ? w.content.content(c) : ""; }

const char* headingOf(const Window& window, const Control& label) {
    for (const form::Heading& heading : window.headings) {
        if (std::string_view(heading.label) == label.name) return heading.caption;
    }
    return nullptr;
}

// What a label shows from the start: its heading, which the creation handler
// sets again, or its caption.
std::string_view startingCaption(const Window& window, const Control& label) {
    const char* heading = headingOf(window, label);
    return heading ? heading : label.caption;
}

std::string lines(std::string_view caption) {
    const auto all = form::captionLines(caption);
    std::string out;
    for (std::size_t i = 0; i < all.size(); ++i) out += (i > 0 ? "<br>" : "") + escaped(all[i]);
    return out;
}

// A caption without its "&", the letter after it underlined.
std::string acceleratedCaption(std::string_view caption) {
    const std::size_t mark = caption.find('&');
    if (mark == caption.npos || mark + 1 >= caption.size()) return escaped(caption);
    return escaped(caption.substr(0, mark)) + "<u>" + escaped(caption.substr(mark + 1, 1)) + "</u>" +
           escaped(caption.substr(mark + 2));
}

// The attributes a field takes from its label and its footnote.
std::string named(const Window& window, const Control& field) {
    std::string out;
    if (const Control* label = form::labelAbove(window, field)) {
        const std::string_view caption = startingCaption(window, *label);
        if (!caption.empty()) out += attribute("aria-label", form::spokenName(caption));
    }
    for (const form::Footnote& footnote : window.footnotes) {
        if (std::string_view(footnote.field) == field.name) out += attribute("aria-describedby", footnote.note);
    }
    return out;
}

std::string label(const Writing& w, const Control& c) {
    const Control* field = form::fieldNamedBy(w.window, c);
    return "<label" + attribute("id", c.name) + (c.bold ? attribute("class", "bold") : "") +
           (field ? attribute("for", field->name) : "") + attribute("style", position(c.left, c.top)) + ">" +
           lines(startingCaption(w.window, c)) + "</label>";
}

std::string edit(const Writing& w, const Control& c) {
    return "<input type=\"text\"" + attribute("id", c.name) + attribute("value", c.caption) +
           (c.readOnly ? " readonly" : numberKeyboard) + " spellcheck=\"false\" autocomplete=\"off\"" +
           named(w.window, c) + placed(rectOf(w, c)) + ">";
}

std::string button(const Writing& w, const Control& c) {
    std::string keys;
    if (const char letter = form::accelerator(c.caption)) {
        keys = attribute("aria-keyshortcuts", std::string("Alt+") + static_cast<char>(letter - 'a' + 'A'));
    }
    return "<button type=\"button\"" + attribute("id", c.name) + keys + placed(rectOf(w, c)) + ">" +
           acceleratedCaption(c.caption) + "</button>";
}

// The browser's own box at the left edge of the control's rectangle, centred
// in its height, so that high contrast and printing draw it as the system
// does; its caption over the whole rectangle, padded past the box
// (web/page.css), a click on it ticks the box.
std::string checkBox(const Writing& w, const Control& c) {
    const form::Rect r = rectOf(w, c);
    const int top = r.top + (r.height - checkBoxSize) / 2;
    return "<input type=\"checkbox\"" + attribute("id", c.name) + " class=\"check\"" +
           attribute("style", position(r.left, top) + ";width:" + px(checkBoxSize) + ";height:" + px(checkBoxSize)) +
           "><label" + attribute("for", c.name) + " class=\"check-caption\"" + placed(r) + ">" + escaped(c.caption) +
           "</label>";
}

std::string dropDown(const Writing& w, const Control& c) {
    return "<select" + attribute("id", c.name) + named(w.window, c) + placed(rectOf(w, c)) + ">" + contentOf(w, c) +
           "</select>";
}

// A scrolling box holding the table, itself a tab stop (when it is one) so
// that the keys scroll it.
std::string table(const Writing& w, const Control& c) {
    const std::string stop = c.tabOrder != form::noTabStop ? " tabindex=\"0\"" : "";
    return "<div" + attribute("id", c.name) + " class=\"grid\"" + stop + " role=\"region\"" +
           attribute("aria-label", c.caption) + placed(rectOf(w, c)) + "><table><thead>" + contentOf(w, c) +
           "</thead><tbody></tbody></table></div>";
}

std::string chart(const Writing& w, const Control& c) {
    return "<svg" + attribute("id", c.name) + " class=\"chart\" role=\"img\"" + attribute("aria-label", c.caption) +
           placed(rectOf(w, c)) + "></svg>";
}

using ControlWriter = std::string (*)(const Writing&, const Control&);

struct KindWriter {
    form::Kind kind;
    ControlWriter write;
};

constexpr std::array<KindWriter, 7> writers = {{
    {Label, label},
    {Edit, edit},
    {Button, button},
    {CheckBox, checkBox},
    {DropDown, dropDown},
    {Table, table},
    {Chart, chart},
}};

std::string controlMarkup(const Writing& w, const Control& c) {
    for (const KindWriter& writer : writers) {
        if (writer.kind == c.kind) return writer.write(w, c);
    }
    return {};
}

bool labelsAField(const Window& window, const Control& c) {
    return c.kind == Label && form::fieldNamedBy(window, c) != nullptr;
}

// The controls in the order the page holds them, which is the order of the
// tab stops: each stop after the label that names it; the labels that name no
// field and stand above every stop (headings) first, the other controls that
// are no stop (a footnote, a chart) last. Their places on the screen come
// from the description.
std::vector<const Control*> documentOrder(const Window& window) {
    const form::TabStops stops = form::tabStops(window);
    int firstRow = window.properties.clientHeight;
    for (const Control* stop : stops) {
        if (stop->width > 0) firstRow = std::min(firstRow, stop->top);
    }
    const auto free = [&](const Control& c) { return c.tabOrder == form::noTabStop && !labelsAField(window, c); };
    std::vector<const Control*> order;
    for (const Control& c : window.controls) {
        if (free(c) && c.kind == Label && c.top < firstRow) order.push_back(&c);
    }
    for (const Control* stop : stops) {
        if (const Control* label = form::labelAbove(window, *stop)) order.push_back(label);
        order.push_back(stop);
    }
    for (const Control& c : window.controls) {
        if (free(c) && !(c.kind == Label && c.top < firstRow)) order.push_back(&c);
    }
    return order;
}

std::string quoted(const char* family) { return std::string("\"") + family + "\""; }

// The client area's size (from its minimum on for a resizable window), its
// background and its font (the designed font first, then its stand-in).
std::string clientStyle(const form::WindowProperties& p) {
    const std::string size = p.resizable
        ? "min-width:" + px(p.minimumWidth) + ";min-height:" + px(p.minimumHeight)
        : "width:" + px(p.clientWidth) + ";height:" + px(p.clientHeight);
    return size + ";background-color:rgb(" + std::to_string(p.background.red) + " " +
           std::to_string(p.background.green) + " " + std::to_string(p.background.blue) +
           ");font-family:" + quoted(p.fontFamily) + ", " + quoted(form::fontStandIn) +
           ", sans-serif;font-size:" + px(p.fontPixels);
}

}  // namespace

std::string px(int pixels) { return std::to_string(pixels) + "px"; }

std::string attribute(std::string_view name, std::string_view value) {
    return " " + std::string(name) + "=\"" + escaped(value) + "\"";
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

std::string windowMarkup(const Window& window, bool loading, const PageContent& content) {
    const form::WindowProperties& p = window.properties;
    const std::string name = p.name;
    const Writing w{window, content};
    std::string out = "<main" + attribute("class", p.resizable ? "window resizable" : "window") + ">\n<h1" +
                      attribute("id", name + "-title") + " class=\"titlebar\">" + escaped(p.title) + "</h1>\n<div" +
                      attribute("id", name) + " class=\"client\" role=\"group\"" +
                      attribute("aria-labelledby", name + "-title") + (loading ? " aria-busy=\"true\"" : "") +
                      attribute("style", clientStyle(p)) + ">\n";
    for (const Control* control : documentOrder(window)) out += controlMarkup(w, *control) + "\n";
    if (!content.painted.empty()) out += content.painted + "\n";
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

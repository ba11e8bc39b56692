/*
 * Builds the window's elements from its description in two steps: buildPanel makes the frame, the
 * title and the client area, and buildControls fills the client area it is given. Each control's
 * element gets the control's name as its id, and all later steps find the elements by these ids.
 * Captions, tab order and footnotes therefore come after the loop that creates the controls.
 */
#include "web/layout.h"

#include <string>

#include "form/layout.h"
#include "form/text_rules.h"
#include "web/dom.h"

namespace web {
namespace {

using form::Control;
using enum form::Kind;

void setAttribute(val element, const char* name, const std::string& value) {
    element.call<void>("setAttribute", std::string(name), value);
}

// The element at its control's place and size.
val placed(val element, const Control& control) {
    place(element, control.left, control.top, control.width, control.height);
    return element;
}

// The field a label names: the one it stands above, if any.
const Control* fieldOf(const Control& label) {
    // Compared by address, so the label must be the description's own object; a copy of it would
    // match no field.
    for (const Control& c : form::controls) {
        if (c.kind == Edit && form::labelAbove(c) == &label) return &c;
    }
    return nullptr;
}

// Gets a position but no size, unlike the other kinds. Its text is left to setCaption, which needs
// the ids of the label and its field.
val makeLabel(val client, const Control& control) {
    val label = create("label", client);
    place(label, control.left, control.top);
    if (control.bold) label.set("className", std::string("bold"));
    if (const Control* field = fieldOf(control)) label.set("htmlFor", std::string(field->name));
    return label;
}

val makeEdit(val client, const Control& control) {
    val edit = create("input", client);
    edit.set("type", std::string("text"));
    edit.set("value", std::string(control.caption));
    edit.set("readOnly", control.readOnly);
    edit.set("spellcheck", false);
    setAttribute(edit, "autocomplete", "off");
    return edit;
}

// The caption without its "&", the letter after it underlined.
void showAcceleratedCaption(val element, std::string_view caption) {
    // "Sp&eichern" becomes "Sp", an underlined "e" and "ichern". Without a "&", or with one only
    // at the end, the caption is shown unchanged. The underlined part is a single byte, so the
    // marked letter must be ASCII.
    const std::size_t mark = caption.find('&');
    if (mark == caption.npos || mark + 1 >= caption.size()) {
        appendText(element, caption);
        return;
    }
    appendText(element, caption.substr(0, mark));
    appendText(create("u", element), caption.substr(mark + 1, 1));
    appendText(element, caption.substr(mark + 2));
}

val makeButton(val client, const Control& control) {
    val button = create("button", client);
    button.set("type", std::string("button"));
    showAcceleratedCaption(button, control.caption);
    if (const char letter = form::accelerator(control.caption)) {
        // The accelerator is a lower-case letter, or 0 for none; "s" is announced as "Alt+S".
        setAttribute(button, "aria-keyshortcuts", std::string("Alt+") + static_cast<char>(letter - 'a' + 'A'));
    }
    return button;
}

// The check box fills the control's rectangle and draws its box at the left
// edge (Project1.css); its caption lies over it, beside the box.
val makeCheckBox(val client, const Control& control) {
    val box = create("input", client);
    box.set("type", std::string("checkbox"));
    box.set("className", std::string("check"));
    val caption = create("label", client);
    caption.set("htmlFor", std::string(control.name));
    caption.set("className", std::string("check-caption"));
    appendText(placed(caption, control), control.caption);
    // The box is returned, not its caption, so that buildControls gives the box the id that the
    // caption's htmlFor refers to.
    return placed(box, control);
}

val makeControl(val client, const Control& control) {
    switch (control.kind) {
    case Label: return makeLabel(client, control);
    case Edit: return placed(makeEdit(client, control), control);
    case Button: return placed(makeButton(client, control), control);
    case CheckBox: return makeCheckBox(client, control);
    }
    // Reached only by a kind without a case above. buildControls sets an id on the result, so a
    // new kind needs its own case.
    return val::undefined();
}

// The tab stops in their order; the window's own key handling keeps Tab
// within them.
void numberTabStops() {
    for (const Control* stop : form::tabStops()) {
        // A tab order of 0 becomes 1, because the browser visits elements with tabIndex 0 only
        // after all those with a positive one.
        elementById(stop->name).set("tabIndex", stop->tabOrder + 1);
    }
}

void describeByFootnotes() {
    for (const form::Footnote& footnote : form::footnotes) {
        setAttribute(elementById(footnote.field), "aria-describedby", footnote.note);
    }
}

val titleBar(val frame) {
    val bar = create("h1", frame);
    // buildPanel reads this id back to name the client area by its title.
    bar.set("id", std::string(form::window.name) + "-title");
    bar.set("className", std::string("titlebar"));
    bar.set("textContent", std::string(form::window.title));
    return bar;
}

}  // namespace

val buildPanel(const std::string& fontFamily) {
    val frame = create("main", document()["body"]);
    frame.set("className", std::string("window"));
    const val bar = titleBar(frame);
    val client = create("div", frame);
    client.set("id", std::string(form::window.name));
    client.set("className", std::string("client"));
    setAttribute(client, "role", "group");
    setAttribute(client, "aria-labelledby", bar["id"].as<std::string>());
    setStyle(client, "width", px(form::window.clientWidth));
    setStyle(client, "height", px(form::window.clientHeight));
    setStyle(client, "background-color", cssColour(form::window.background));
    setStyle(client, "font-family", fontFamily);
    setStyle(client, "font-size", px(form::window.fontPixels));
    return client;
}

void buildControls(val client) {
    for (const Control& control : form::controls) {
        makeControl(client, control).set("id", std::string(control.name));
    }
    // A second pass, because setCaption also looks up the label's field, which may come later in
    // the description than the label.
    for (const Control& control : form::controls) {
        if (control.kind == Label) setCaption(control.name, control.caption);
    }
    numberTabStops();
    describeByFootnotes();
}

// Sets the visible lines and, where the label names a field, the field's spoken name with them, so
// that the two stay in step. Needs both elements on the page under their ids.
void setCaption(std::string_view name, std::string_view caption) {
    showLines(elementById(name), form::captionLines(caption));
    if (const Control* field = fieldOf(form::control(name))) {
        setAttribute(elementById(field->name), "aria-label", form::spokenName(caption));
    }
}

}  // namespace web

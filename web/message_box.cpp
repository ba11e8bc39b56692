#include "web/message_box.h"

#include <string>

#include "form/text_rules.h"
#include "web/app_title.h"
#include "web/dom.h"
#include "web/events.h"

namespace web {
namespace {

constexpr const char* boxId = "MessageBox";
constexpr const char* titleId = "MessageBox-title";
constexpr const char* textId = "MessageBox-text";

// The stop icon beside an error, and what it says to those who cannot see it.
constexpr const char* stopIcon = "stop.svg";
constexpr const char* stopIconText = "Fehler";

val titleBar(val box, std::u16string_view title) {
    val bar = create("h2", box);
    bar.set("id", std::string(titleId));
    bar.set("className", std::string("titlebar"));
    bar.set("textContent", std::u16string(title));
    return bar;
}

void addIcon(val body) {
    val icon = create("img", body);
    icon.set("src", std::string(stopIcon));
    icon.set("alt", std::string(stopIconText));
    icon.set("className", std::string("box-icon"));
}

void addText(val body, std::u16string_view text) {
    val paragraph = create("p", body);
    paragraph.set("id", std::string(textId));
    paragraph.set("className", std::string("box-text"));
    paragraph.set("textContent", form::fitForBox(text));
}

// The form's "dialog" method closes the box on the button, Esc cancels it:
// both end in the dialog's close event.
val okButton(val box) {
    val row = create("form", box);
    row.set("method", std::string("dialog"));
    row.set("className", std::string("box-buttons"));
    val ok = create("button", row);
    ok.set("textContent", std::string("OK"));
    ok.set("autofocus", true);
    return ok;
}

enum class BoxKind { Notice, Error };

void showMessageBox(BoxKind kind, std::u16string_view title, std::u16string_view text) {
    val box = create("dialog", document()["body"]);
    box.set("id", std::string(boxId));
    box.call<void>("setAttribute", std::string("aria-labelledby"), std::string(titleId));
    box.call<void>("setAttribute", std::string("aria-describedby"), std::string(textId));
    if (kind == BoxKind::Error) box.call<void>("setAttribute", std::string("role"), std::string("alertdialog"));
    titleBar(box, title);
    val body = create("div", box);
    body.set("className", std::string("box-body"));
    if (kind == BoxKind::Error) addIcon(body);
    addText(body, text);
    val ok = okButton(box);

    box.call<void>("showModal");
    ok.call<void>("focus");
    waitFor(box, "close");
    box.call<void>("remove");
}

}  // namespace

void MessageBoxes::showNotice(std::u16string_view text) { showMessageBox(BoxKind::Notice, title(), text); }

void MessageBoxes::showError(std::u16string_view boxText) { showMessageBox(BoxKind::Error, title(), boxText); }

// Only the boxes show the title: it is found when the first one opens.
const std::u16string& MessageBoxes::title() {
    if (title_.empty()) title_ = applicationTitle(titledBy_);
    return title_;
}

}  // namespace web

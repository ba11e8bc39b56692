#include "web/Unit1.h"

#include <array>
#include <exception>
#include <string>
#include <vector>

#include "calc/damage.h"
#include "calc/hit_probability.h"
#include "form/layout.h"
#include "form/text_rules.h"
#include "rtl/failure.h"
#include "web/app_title.h"
#include "web/decimal_setting.h"
#include "web/dom.h"
#include "web/events.h"
#include "web/handler_entry.h"
#include "web/layout.h"
#include "web/message_box.h"
#include "web/page_start.h"
#include "web/touch.h"

using emscripten::val;

namespace {

struct ClickHandler {
    const char* button;
    void (TForm1::*handler)();
};

constexpr std::array<ClickHandler, 3> clicks = {{
    {"Button1", &TForm1::Button1Click},
    {"Button2", &TForm1::Button2Click},
    {"Button3", &TForm1::Button3Click},
}};

// What the page shows once the program has ended in a tab, which a page may
// not close itself.
constexpr const char* endedText =
    "Das Programm ist beendet. Um es wieder zu starten, laden Sie die Seite neu.";

std::u16string utf16(std::string_view text) { return val(std::string(text)).as<std::u16string>(); }

}  // namespace

TForm1::TForm1()
    : keys_([this](std::string_view button) { press(button); },
            [this] { return !web::handlerRunning() && !ended_; }) {
    FormCreate();
    // The page's start script has put the focus in the first tab stop, and
    // the user may have moved it since.
    if (web::document()["activeElement"] == web::document()["body"]) web::focusEntered(field(calc::Field::EATK));
    // Once started, from an event of its own: a handler that waits for a box
    // returns to the browser through the program's entry from that event.
    // Until the handlers listen, the start script keeps the presses.
    web::afterStart([this] {
        connectHandlers();
        early_ = web::takeEarlyPresses();
        pressEarly();
    });
    web::afterStart([this] { readDecimalSeparator(); });
}

void TForm1::connectHandlers() {
    for (const ClickHandler& click : clicks) {
        web::listen(web::elementById(click.button), "click", [this, name = click.button](val) { press(name); });
    }
    keys_.listen();
    web::watchTouch();
    web::listen(val::global(), "languagechange", [this](val) { readDecimalSeparator(); });
}

void TForm1::press(std::string_view button) {
    for (const ClickHandler& click : clicks) {
        if (button != click.button) continue;
        web::runHandler([this, handler = click.handler] {
            runReportingFailures(handler);
            if (!early_.empty()) web::afterStart([this] { pressEarly(); });
        });
    }
}

// The presses made while the program loaded, each answered once, in their
// order; one that opens a box holds the rest until its handler has ended.
void TForm1::pressEarly() {
    while (!early_.empty() && !web::handlerRunning() && !ended_) {
        const val early = early_.front();
        early_.erase(early_.begin());
        if (early["button"].isString()) {
            press(early["button"].as<std::string>());
        } else {
            keys_.press(early);
        }
    }
}

// A failure ends the handler where it happens; what it wrote before stays,
// the error box reports it and the window goes on.
void TForm1::runReportingFailures(void (TForm1::*handler)()) {
    std::u16string failureText;
    try {
        (this->*handler)();
        return;
    } catch (const rtl::Failure& failure) {
        failureText = utf16(failure.text());
    } catch (const std::exception& failure) {
        failureText = utf16(failure.what());
    }
    web::showMessageBox(web::BoxKind::Error, title(), form::errorBoxText(failureText));
}

void TForm1::FormCreate() {
    random_ = std::make_unique<rtl::ClockRandom>();  // the one seeding
    for (const form::Heading& heading : form::headings) web::setCaption(heading.label, heading.caption);
}

void TForm1::Button1Click() { calc::runDamageCalculation(*this, *random_); }

// Closes what can be closed: the installed app's window. A tab stays open,
// so it shows the program as ended.
void TForm1::Button2Click() {
    ended_ = true;
    showEnded();
    val::global().call<void>("close");
}

void TForm1::Button3Click() { calc::runHitProbability(*this); }

void TForm1::showEnded() {
    for (const form::Control& control : form::controls) {
        if (control.kind != form::Kind::Label) web::elementById(control.name).set("disabled", true);
    }
    val line = web::create("p", web::document()["body"]);
    line.set("id", std::string("ended"));
    line.call<void>("setAttribute", std::string("role"), std::string("status"));
    line.set("textContent", std::string(endedText));
}

// Only the boxes show the title: it is found when the first one opens.
const std::u16string& TForm1::title() {
    if (title_.empty()) title_ = web::applicationTitle();
    return title_;
}

void TForm1::readDecimalSeparator() { separator_ = web::browserDecimalSeparator(); }

// The browser's first use of its locale data takes longer than the rest of the
// start-up, so it is read just after the window is ready, or by the first
// press if that comes sooner.
rtl::Separator TForm1::decimalSeparator() const {
    if (!separator_) separator_ = web::browserDecimalSeparator();
    return *separator_;
}

val TForm1::field(calc::Field which) const { return web::elementById(calc::fieldName(which)); }

std::string TForm1::text(calc::Field which) const { return field(which)["value"].as<std::string>(); }

void TForm1::setText(calc::Field which, std::string_view text) { field(which).set("value", std::string(text)); }

bool TForm1::elementResistanceTicked() const {
    return web::elementById("CBElementresistenz")["checked"].as<bool>();
}

// Like a field entered by Tab, the field's text is selected so that typing
// replaces it; after a press by touch the on-screen keyboard stays down.
void TForm1::focus(calc::Field which) { web::focusWithoutKeyboard(field(which)); }

void TForm1::showNotice(std::string_view text) { web::showMessageBox(web::BoxKind::Notice, title(), utf16(text)); }

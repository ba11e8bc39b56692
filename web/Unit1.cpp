#include "web/Unit1.h"

#include <string>
#include <vector>

#include "calc/damage.h"
#include "calc/hit_probability.h"
#include "form/buttons.h"
#include "form/layout.h"
#include "web/captions.h"
#include "web/decimal_setting.h"
#include "web/dom.h"
#include "web/events.h"
#include "web/handler_entry.h"
#include "web/message_box.h"
#include "web/page_start.h"
#include "web/touch.h"

using emscripten::val;

namespace {

// What the page shows once the program has ended in a tab, which a page may
// not close itself.
constexpr const char* endedText =
    "Das Programm ist beendet. Um es wieder zu starten, laden Sie die Seite neu.";

std::u16string utf16(std::string_view text) { return val(std::string(text)).as<std::u16string>(); }

}  // namespace

TForm1::TForm1(std::unique_ptr<web::Dialogs> dialogs)
    : dialogs_(dialogs ? std::move(dialogs) : std::make_unique<web::MessageBoxes>()),
      keys_([this](std::string_view button) { press(button); },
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
    for (const form::ClickHandler<TForm1>& click : form::clicks<TForm1>) {
        web::listen(web::elementById(click.button), "click", [this, name = click.button](val) { press(name); });
    }
    keys_.listen();
    web::watchTouch();
    web::listen(val::global(), "languagechange", [this](val) { readDecimalSeparator(); });
}

void TForm1::press(std::string_view button) {
    if (const auto handler = form::handlerFor(form::clicks<TForm1>, button)) {
        web::runHandler([this, handler] {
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

// A failure ends the handler where it happens, the error box reports it and
// the window goes on.
void TForm1::runReportingFailures(void (TForm1::*handler)()) {
    if (const auto boxText = form::failureBoxText([this, handler] { (this->*handler)(); })) {
        dialogs_->showError(utf16(*boxText));
    }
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

void TForm1::showNotice(std::string_view text) { dialogs_->showNotice(utf16(text)); }

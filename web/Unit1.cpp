#include "web/Unit1.h"

#include <string>

#include "calc/damage.h"
#include "calc/hit_probability.h"
#include "form/buttons.h"
#include "form/layout.h"
#include "web/captions.h"
#include "web/decimal_setting.h"
#include "web/dom.h"
#include "web/events.h"
#include "web/message_box.h"
#include "web/touch.h"

using emscripten::val;

namespace {

// What the page shows once the program has ended in a tab, which a page may
// not close itself.
constexpr const char* endedText =
    "Das Programm ist beendet. Um es wieder zu starten, laden Sie die Seite neu.";

}  // namespace

TForm1::TForm1(std::unique_ptr<web::Dialogs> dialogs)
    : web::PageWindow(form::mainWindow, dialogs ? std::move(dialogs) : std::make_unique<web::MessageBoxes>()) {
    FormCreate();
    start(web::clicksOf(*this, form::clicks<TForm1>));
    web::afterStart([this] { readDecimalSeparator(); });
}

void TForm1::listenToOwnEvents() {
    web::watchTouch();
    web::listen(val::global(), "languagechange", [this](val) { readDecimalSeparator(); });
}

void TForm1::FormCreate() {
    random_ = std::make_unique<rtl::ClockRandom>();  // the one seeding
    for (const form::Heading& heading : form::mainWindow.headings) {
        web::setCaption(form::mainWindow, heading.label, heading.caption);
    }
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
    for (const form::Control& control : form::mainWindow.controls) {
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

void TForm1::showNotice(std::string_view text) { dialogs().showNotice(web::utf16(text)); }

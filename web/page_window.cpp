/*
 * Clicks, keys and the presses kept while the page loaded all lead to press, which finds the
 * handler by its control's name and runs it as its own entry. The clicks are stored before any
 * listener is attached, since press searches them. Presses still waiting in early_ are taken up
 * again after each handler, until none is left.
 */
#include "web/page_window.h"

#include <optional>
#include <string>

#include "web/dom.h"
#include "web/events.h"
#include "web/handler_entry.h"
#include "web/page_start.h"

namespace web {

std::vector<Click> clicksOfButtons(const form::Window& window, const std::function<void(std::string_view)>& press) {
    std::vector<Click> clicks;
    for (const form::Control& c : window.controls) {
        // Each click holds its own copy of press, so the caller's function need not outlive this
        // call.
        if (c.kind == form::Kind::Button) clicks.push_back({c.name, [press, name = c.name] { press(name); }});
    }
    return clicks;
}

PageWindow::PageWindow(const form::Window& window, std::unique_ptr<Dialogs> dialogs)
    : window_(window),
      dialogs_(std::move(dialogs)),
      keys_(window, [this](std::string_view button) { press(button); }, [this] { return ready(); }) {}

bool PageWindow::ready() const { return !handlerRunning() && takesPresses(); }

void PageWindow::start(std::vector<Click> clicks) {
    clicks_ = std::move(clicks);
    // The body is the active element only while no control has the focus. front() needs a window
    // with at least one tab stop.
    if (document()["activeElement"] == document()["body"]) {
        focusEntered(elementById(form::tabStops(window_).front()->name));
    }
    afterStart([this] {
        listenToPresses();
        early_ = takeEarlyPresses();
        pressEarly();
    });
}

void PageWindow::listenToPresses() {
    for (const Click& click : clicks_) {
        listen(elementById(click.button), "click", [this, name = click.button](val) { press(name); });
    }
    keys_.listen();
    listenToOwnEvents();
}

void PageWindow::press(std::string_view button) {
    for (const Click& click : clicks_) {
        if (click.button != button) continue;
        // The handler is held by reference, so clicks_ must stay as it is while one runs or waits.
        runHandler([this, &handler = click.handler] {
            runReportingFailures(handler);
            if (!early_.empty()) afterStart([this] { pressEarly(); });
        });
        return;
    }
}

void PageWindow::handle(std::function<void()> handler) {
    runHandler([this, handler = std::move(handler)] {
        runReportingFailures(handler);
        if (!early_.empty()) afterStart([this] { pressEarly(); });
    });
}

// Each answered once, in their order; one that opens a box holds the rest
// until its handler has ended.
void PageWindow::pressEarly() {
    while (!early_.empty() && ready()) {
        // Taken out before it is pressed, so that a later call goes on with the next one. With A,
        // B and C kept and A opening a box, ready() ends the loop and B and C stay in early_.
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
void PageWindow::runReportingFailures(const std::function<void()>& handler) {
    if (const std::optional<std::string> boxText = form::failureBoxText(handler)) dialogs_->showError(utf16(*boxText));
}

}  // namespace web

#pragma once
// What every window of the site does alike as a page, whatever its controls:
// its buttons' clicks and its keys press them, each press runs its handler as
// its own entry into the program (web/handler_entry.h) with a failure that
// ends it reported in the error box, the presses the page's start script kept
// while the module loaded are answered in their order, and the focus starts in
// the first tab stop. A window's class adds only what is its own.
#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include <emscripten/val.h>

#include "form/buttons.h"
#include "form/window.h"
#include "web/dialogs.h"
#include "web/keys.h"

namespace web {

// A button, by its control's name, and what its press runs.
struct Click {
    std::string_view button;
    std::function<void()> handler;
};

// A window's table of clicks (form/buttons.h), each handler run on `window`.
template <typename Form, std::size_t count>
std::vector<Click> clicksOf(Form& window, const std::array<form::ClickHandler<Form>, count>& table) {
    std::vector<Click> clicks;
    for (const form::ClickHandler<Form>& click : table) {
        clicks.push_back({click.button, [&window, handler = click.handler] { (window.*handler)(); }});
    }
    return clicks;
}

// Every button of the window, its press handing its control's name to `press`.
std::vector<Click> clicksOfButtons(const form::Window& window, const std::function<void(std::string_view)>& press);

class PageWindow {
public:
    PageWindow(const PageWindow&) = delete;
    PageWindow& operator=(const PageWindow&) = delete;

    // Presses `button` as its click does; dropped while another handler
    // waits for a box, as a modal box takes the input.
    void press(std::string_view button);

protected:
    // The window's description (its tab stops and keys) and its boxes.
    PageWindow(const form::Window& window, std::unique_ptr<Dialogs> dialogs);
    ~PageWindow() = default;

    // Puts the focus in the first tab stop unless the start script has or the
    // user has moved it since. Then, once started, from an event of the
    // program's own (a handler that waits for a box returns to the browser
    // through the program's entry from that event), listens to `clicks`, the
    // keys and the window's own events, and answers the presses kept
    // meanwhile.
    void start(std::vector<Click> clicks);

    Dialogs& dialogs() { return *dialogs_; }

    // Runs `handler` as a press runs its button's: as its own entry, dropped
    // while another handler waits for a box, a failure that ends it reported
    // in the error box. For what a window does on events of its own (a
    // header clicked, a file dropped).
    void handle(std::function<void()> handler);

    // Whether the window takes presses at all (a window may end).
    virtual bool takesPresses() const { return true; }
    // The window's own listeners, attached with those of the clicks and keys.
    virtual void listenToOwnEvents() {}

private:
    void listenToPresses();
    void pressEarly();
    void runReportingFailures(const std::function<void()>& handler);
    bool ready() const;

    const form::Window& window_;
    std::unique_ptr<Dialogs> dialogs_;
    WindowKeys keys_;
    std::vector<Click> clicks_;
    std::vector<emscripten::val> early_;  // the presses made while it loaded, first to last
};

}  // namespace web

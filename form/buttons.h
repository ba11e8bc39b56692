#pragma once
// What a window's buttons run: a table from each button to its handler, and
// the step that runs a handler and turns a failure that ends it into the
// error box's text. Any window class uses them with its own table.
#include <array>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "form/text_rules.h"
#include "rtl/failure.h"

namespace form {

// A button, by its control's name, and the handler of `Form` its click runs.
template <typename Form>
struct ClickHandler {
    std::string_view button;
    void (Form::*handler)();
};

// The handler that `clicks` gives `button`; null when it gives none.
template <typename Form, std::size_t count>
constexpr auto handlerFor(const std::array<ClickHandler<Form>, count>& clicks, std::string_view button)
    -> void (Form::*)() {
    for (const ClickHandler<Form>& click : clicks) {
        if (click.button == button) return click.handler;
    }
    return nullptr;
}

// Runs `handler` to its end or to the failure (rtl::Failure or any other
// std::exception) that ends it where it happens: what it wrote before stays.
// Returns the error box's text for that failure (UTF-8), nothing when the
// handler ran through.
template <typename Handler>
std::optional<std::string> failureBoxText(Handler&& handler) {
    try {
        handler();
        return std::nullopt;
    } catch (const rtl::Failure& failure) {
        return errorBoxText(failure.text());  // the whole text, a NUL character in it too
    } catch (const std::exception& failure) {
        return errorBoxText(failure.what());
    }
}

}  // namespace form

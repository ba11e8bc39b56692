#pragma once
// A window's paste key (form::Window::pasteKey) on the page: a paste into
// its control (Ctrl+V, the browser's paste event) presses its button, the
// pasted text kept while the button's handler runs. The paste event carries
// the clipboard's text without asking the user's permission, as a paste
// into a field does.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "form/window.h"

namespace web {

class PasteKey {
public:
    using Press = std::function<void(std::string_view button)>;

    // The window's paste key; none makes it do nothing.
    PasteKey(const form::Window& window, Press press);

    // Listens to the page's pastes.
    void listen();

    // The text pasted while the handler of the button it pressed runs;
    // nothing otherwise.
    const std::optional<std::string>& pastedText() const { return pasted_; }

private:
    std::optional<form::CopyKey> key_;
    Press press_;
    std::optional<std::string> pasted_;
};

}  // namespace web

#include "web/clipboard.h"

#include <emscripten/emscripten.h>
#include <emscripten/val.h>

namespace web {
namespace {

using emscripten::val;

// A promise of whether the clipboard took the text: true once it holds it,
// false when the browser refuses it.
EM_JS(emscripten::EM_VAL, clipboardWrite, (const char* text), {
    return Emval.toHandle(navigator.clipboard.writeText(UTF8ToString(text)).then(() => true, () => false));
});

// A promise of the clipboard's text, or null when the browser has no way to
// read it or refuses it.
EM_JS(emscripten::EM_VAL, clipboardRead, (), {
    const clipboard = navigator.clipboard;
    if (!clipboard || !clipboard.readText) return Emval.toHandle(Promise.resolve(null));
    return Emval.toHandle(clipboard.readText().then((text) => text, () => null));
});

}  // namespace

bool writeToClipboard(const std::string& text) { return val::take_ownership(clipboardWrite(text.c_str())).await().as<bool>(); }

std::optional<std::string> readClipboard() {
    const val text = val::take_ownership(clipboardRead()).await();
    if (text.isNull()) return std::nullopt;
    return text.as<std::string>();
}

}  // namespace web

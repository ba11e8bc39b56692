#include "web/app_title.h"

#include <emscripten/val.h>

#include "form/text_rules.h"

namespace web {
namespace {

using emscripten::val;

std::u16string lowered(std::u16string_view text) {
    return val(std::u16string(text)).call<val>("toLowerCase").as<std::u16string>();
}

}  // namespace

std::u16string applicationTitle() {
    const val path = val::global("decodeURIComponent")(val::global("location")["pathname"]);
    return form::applicationTitle(path.as<std::u16string>(), u"/", lowered);
}

}  // namespace web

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

// At its folder's address (no file name) a host answers with the page the
// site gives that folder, which is this page under its built name.
std::u16string applicationTitle() {
    std::u16string path =
        val::global("decodeURIComponent")(val::global("location")["pathname"]).as<std::u16string>();
    if (path.empty() || path.back() == u'/') path += val(std::string(PAGE_FILE)).as<std::u16string>();
    return form::applicationTitle(path, u"/", lowered);
}

}  // namespace web

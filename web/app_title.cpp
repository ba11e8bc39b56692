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

// An address without a file name, the site's folder, shows this page under
// the file name the site gives it.
std::u16string applicationTitle() {
    std::u16string path =
        val::global("decodeURIComponent")(val::global("location")["pathname"]).as<std::u16string>();
    if (path.empty() || path.back() == u'/') path += val(std::string(PAGE_FILE)).as<std::u16string>();
    return form::applicationTitle(path, u"/", lowered);
}

}  // namespace web

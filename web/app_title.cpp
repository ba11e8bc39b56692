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

// An address without a file name, the site's folder, shows the main page
// under the file name the site gives it; another window's page, whose boxes
// are titled as the main window's, takes that name beside it.
std::u16string applicationTitle(TitledBy page) {
    std::u16string path =
        val::global("decodeURIComponent")(val::global("location")["pathname"]).as<std::u16string>();
    if (page == TitledBy::mainPage) path.erase(path.find_last_of(u'/') + 1);
    if (path.empty() || path.back() == u'/') path += val(std::string(PAGE_FILE)).as<std::u16string>();
    return form::applicationTitle(path, u"/", lowered);
}

}  // namespace web

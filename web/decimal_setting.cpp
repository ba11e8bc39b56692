#include "web/decimal_setting.h"

#include <string>

#include <emscripten/val.h>

namespace web {
namespace {

using emscripten::val;

// The first of navigator.languages, or the browser's own language when the
// list is empty.
val preferredLanguage() {
    const val navigator = val::global("navigator");
    const val languages = navigator["languages"];
    if (!languages.isUndefined() && languages["length"].as<int>() > 0) return languages[0];
    return navigator["language"];
}

// The decimal part of how the language writes one and a half.
std::string decimalSetting(val language) {
    const val format = val::global("Intl")["NumberFormat"].new_(language);
    const val parts = format.call<val>("formatToParts", 1.5);
    const int count = parts["length"].as<int>();
    for (int i = 0; i < count; ++i) {
        if (parts[i]["type"].as<std::string>() == "decimal") return parts[i]["value"].as<std::string>();
    }
    return {};
}

}  // namespace

rtl::Separator browserDecimalSeparator() { return rtl::separatorFromSetting(decimalSetting(preferredLanguage())); }

}  // namespace web

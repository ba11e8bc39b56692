#pragma once
// The decimal separator of the user's regional settings: one Unicode character.
#include <string>
#include <string_view>

namespace rtl {

using Separator = char32_t;

// The first character of a regional decimal-separator setting (UTF-8), or a
// full stop when the setting is empty or not valid UTF-8.
Separator separatorFromSetting(std::string_view setting);

// The separator as UTF-8, as it appears in field texts.
std::string utf8(Separator separator);

}  // namespace rtl

#include "win32/decimal_setting.h"

#include <windows.h>

#include <string>

#include "win32/wide_text.h"

namespace win32 {

// The setting's first character; a setting that cannot be read, or one that
// is not valid UTF-16, gives the full stop.
rtl::Separator userDecimalSeparator() {
    wchar_t setting[LOCALE_NAME_MAX_LENGTH] = {};
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, setting, LOCALE_NAME_MAX_LENGTH);
    if (length <= 1) return U'.';
    const std::wstring_view text(setting, static_cast<std::size_t>(length - 1));
    const int utf8Length = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()),
                                               nullptr, 0, nullptr, nullptr);
    if (utf8Length <= 0) return U'.';
    return rtl::separatorFromSetting(narrow(text));
}

}  // namespace win32

/*
 * Derives the application's title from the path of the running executable: the path is read whole,
 * then a shared text rule shortens it, with the system's lower-casing passed in.
 */
#include "win32/app_title.h"

#include <windows.h>

#include "form/text_rules.h"
#include "win32/wide_text.h"

namespace win32 {
namespace {

std::u16string lowered(std::u16string_view text) {
    // LCMapStringEx refuses a length of zero. Source and target may be the same buffer for a plain
    // case change.
    if (text.empty()) return {};
    std::wstring lower = fromU16(text);
    LCMapStringEx(LOCALE_NAME_USER_DEFAULT, LCMAP_LOWERCASE, lower.data(), static_cast<int>(lower.size()), lower.data(),
                  static_cast<int>(lower.size()), nullptr, nullptr, 0);
    return toU16(lower);
}

std::wstring executablePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        // A cut-off path returns the full buffer size: 260 in a buffer of 260 means too small, and
        // 520 is tried next. A failure returns 0 and ends as an empty path.
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);  // a long path was cut off
    }
}

}  // namespace

std::wstring applicationTitle() {
    return fromU16(form::applicationTitle(toU16(executablePath()), u"\\/", lowered));
}

}  // namespace win32

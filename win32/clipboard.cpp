#include "win32/clipboard.h"

#include <algorithm>

namespace win32 {
namespace {

// The text with its terminating NUL in movable memory, as the clipboard takes it.
HGLOBAL copyToGlobal(std::wstring_view text) {
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    if (!memory) return nullptr;
    auto* target = static_cast<wchar_t*>(GlobalLock(memory));
    if (!target) {
        GlobalFree(memory);
        return nullptr;
    }
    std::ranges::copy(text, target);
    target[text.size()] = L'\0';
    GlobalUnlock(memory);
    return memory;
}

}  // namespace

// The memory first, so that a text too large for it leaves the clipboard as it was.
bool putOnClipboard(HWND owner, std::wstring_view text) {
    const HGLOBAL memory = copyToGlobal(text);
    if (!memory) return false;
    if (!OpenClipboard(owner)) {
        GlobalFree(memory);
        return false;
    }
    const bool put = EmptyClipboard() && SetClipboardData(CF_UNICODETEXT, memory);
    if (!put) GlobalFree(memory);
    CloseClipboard();
    return put;
}

std::optional<std::wstring> textOnClipboard(HWND owner) {
    if (!OpenClipboard(owner)) return std::nullopt;
    std::optional<std::wstring> text;
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* locked = static_cast<const wchar_t*>(GlobalLock(data))) {
            // Up to its NUL, and never past the memory's end.
            const std::size_t units = GlobalSize(data) / sizeof(wchar_t);
            text.emplace(locked, std::find(locked, locked + units, L'\0'));
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

}  // namespace win32

#pragma once
// A file the user chose, read or written whole: an existing file is either
// replaced whole or left as it was.
#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace win32 {

// Writes `bytes` to a new file beside `path`, then puts it in place of
// `path` in one step. False when that failed: an existing file at `path` is
// then untouched and no new file is left behind.
[[nodiscard]] bool writeWholeFile(const std::wstring& path, std::string_view bytes);

// The file's bytes; none when it cannot be opened or read. Another program
// may have it open meanwhile.
std::optional<std::string> readWholeFile(const std::wstring& path);

}  // namespace win32

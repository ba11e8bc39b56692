#include "win32/save_file.h"

#include <commdlg.h>

#include "form/series_file.h"
#include "win32/wide_text.h"

namespace win32 {
namespace {

// Windows writes "any name" as *.*, also where the name has no dot.
std::wstring windowsPattern(std::string_view pattern) { return pattern == "*" ? L"*.*" : widen(pattern); }

// A file handle closed when it goes.
class OpenFile {
public:
    explicit OpenFile(HANDLE handle) : handle_(handle) {}
    ~OpenFile() { close(); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return handle_; }
    bool close() {
        const bool closed = !valid() || CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
        return closed;
    }

private:
    HANDLE handle_;
};

bool writeAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD written = 0;
        const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
        bytes.remove_prefix(written);
    }
    return FlushFileBuffers(file) != 0;
}

// The folder part of `path` with its last separator, the current folder for
// a bare name. Not std::filesystem: its path conversions bring the C++
// library's locales into the program, more code than all the rest, which
// every start of the program would read.
std::wstring folderOf(const std::wstring& path) {
    const std::size_t end = path.find_last_of(L"\\/:");
    return end == std::wstring::npos ? L"." : path.substr(0, end + 1);
}

// A new file beside `path`: in the same folder, so that putting it in place
// is a rename on the same volume.
std::wstring temporaryBeside(const std::wstring& path) {
    const std::wstring folder = folderOf(path);
    wchar_t name[MAX_PATH + 1] = {};
    if (!GetTempFileNameW(folder.c_str(), L"wv", 0, name)) return {};
    return name;
}

// A file marked read-only is not to be written, also where the system would
// rename over it.
bool isReadOnly(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

// One rename on the volume: the old file is there whole until the new one is.
bool putInPlace(const std::wstring& written, const std::wstring& path) {
    return !isReadOnly(path) &&
           MoveFileExW(written.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

}  // namespace

std::wstring fileFilter() {
    std::wstring filter;
    for (const form::series::FileType& type : form::series::fileTypes) {
        const std::wstring pattern = windowsPattern(type.pattern);
        filter += widen(type.description) + L" (" + pattern + L")" + L'\0' + pattern + L'\0';
    }
    return filter + L'\0';
}

std::optional<std::wstring> askSavePath(HWND owner, SystemLibrary& library) {
    std::wstring path = widen(form::series::suggestedFileName);
    path.resize(32768, L'\0');
    const std::wstring filter = fileFilter();
    const std::wstring title = widen(form::series::saveTitle);
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter.c_str();
    dialog.lpstrFile = path.data();
    dialog.nMaxFile = static_cast<DWORD>(path.size());
    dialog.lpstrTitle = title.c_str();
    dialog.lpstrDefExt = L"csv";
    dialog.Flags = OFN_EXPLORER | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    const auto showDialog = library.function<decltype(GetSaveFileNameW)>("GetSaveFileNameW");
    if (!showDialog(&dialog)) return std::nullopt;
    path.resize(path.find(L'\0'));
    return path;
}

bool writeWholeFile(const std::wstring& path, std::string_view bytes) {
    const std::wstring temporary = temporaryBeside(path);
    bool saved = false;
    if (!temporary.empty()) {
        OpenFile file(CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
        saved = file.valid() && writeAll(file.get(), bytes) && file.close() && putInPlace(temporary, path);
        if (!saved) {
            file.close();
            DeleteFileW(temporary.c_str());
        }
    }
    return saved;
}

}  // namespace win32

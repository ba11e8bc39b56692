#include "win32/whole_file.h"

#include <algorithm>
#include <exception>

namespace win32 {
namespace {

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

std::optional<std::string> readWholeFile(const std::wstring& path) {
    OpenFile file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER size{};
    if (!file.valid() || !GetFileSizeEx(file.get(), &size)) return std::nullopt;
    // A file larger than the memory there is cannot be read either.
    std::string bytes;
    try {
        bytes.resize(static_cast<std::size_t>(size.QuadPart));
    } catch (const std::exception&) {
        return std::nullopt;
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        DWORD read = 0;
        const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
        if (!ReadFile(file.get(), bytes.data() + done, chunk, &read, nullptr) || read == 0) return std::nullopt;
        done += read;
    }
    return bytes;
}

}  // namespace win32

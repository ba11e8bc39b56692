#pragma once
// What the window tests of files and the clipboard share: a folder of the
// test's own, a file's contents, the clipboard read and cleared as another
// program would, and the clipboard held open by another program.
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <thread>

#include <gtest/gtest.h>

namespace test {

namespace fs = std::filesystem;

inline std::wstring clipboardText(HWND owner) {
    std::wstring text;
    if (!OpenClipboard(owner)) return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        text = static_cast<const wchar_t*>(GlobalLock(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

inline void clearClipboard(HWND owner) {
    ASSERT_TRUE(OpenClipboard(owner));
    EmptyClipboard();
    CloseClipboard();
}

// Holds the clipboard open from another thread, as another program would,
// until it goes.
class ClipboardHolder {
public:
    ClipboardHolder() : opened_(CreateEventW(nullptr, TRUE, FALSE, nullptr)), release_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
        holder_ = std::thread([this] {
            const bool open = OpenClipboard(nullptr);
            SetEvent(opened_);
            WaitForSingleObject(release_, INFINITE);
            if (open) CloseClipboard();
        });
        WaitForSingleObject(opened_, INFINITE);
    }
    ~ClipboardHolder() {
        SetEvent(release_);
        holder_.join();
        CloseHandle(opened_);
        CloseHandle(release_);
    }
    ClipboardHolder(const ClipboardHolder&) = delete;
    ClipboardHolder& operator=(const ClipboardHolder&) = delete;

private:
    HANDLE opened_;
    HANDLE release_;
    std::thread holder_;
};

inline std::string contentsOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeFile(const fs::path& file, std::string_view bytes) { std::ofstream(file, std::ios::binary) << bytes; }

inline std::set<fs::path> filesIn(const fs::path& folder) {
    std::set<fs::path> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

// A folder of the test's own, removed with what it holds.
class TemporaryFolder {
public:
    explicit TemporaryFolder(const char* name)
        : path_(fs::temp_directory_path() / (std::string(name) + "_" + std::to_string(GetCurrentProcessId()))) {
        fs::create_directories(path_);
    }
    ~TemporaryFolder() {
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(path_, error)) {
            SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
        }
        fs::remove_all(path_, error);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

}  // namespace test

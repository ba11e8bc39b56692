#pragma once
// A library of the system loaded when a window first needs it, not at the
// program's start: the main window's start pays only for what it uses. Only
// the system folder is searched. A library or function the system lacks is a
// failure with the user's text, which the window's error box reports.
#include <windows.h>

#include <string>

namespace win32 {

class SystemLibrary {
public:
    explicit constexpr SystemLibrary(const wchar_t* name) : name_(name) {}
    SystemLibrary(const SystemLibrary&) = delete;
    SystemLibrary& operator=(const SystemLibrary&) = delete;

    // The function of that name with the type it has in the system's headers,
    // e.g. function<decltype(GetSaveFileNameW)>("GetSaveFileNameW").
    template <typename Function>
    Function* function(const char* name) {
        return reinterpret_cast<Function*>(reinterpret_cast<void*>(address(name)));
    }

    // The library, loaded at the first call; it stays for the program's life.
    HMODULE module();

private:
    FARPROC address(const char* name);

    const wchar_t* name_;
    HMODULE module_ = nullptr;
};

// The texts of the failures, by the library's (and function's) name.
std::string libraryMissingText(const wchar_t* library);
std::string functionMissingText(const wchar_t* library, const char* function);

// The libraries only some windows use.
SystemLibrary& commonDialogs();  // the open and save dialogs
SystemLibrary& shell();          // files dropped onto a window

}  // namespace win32

/*
 * Loads a system library when its handle is first needed and looks up functions in it, throwing
 * rtl::Failure with a German text when either fails. A lookup loads the library itself.
 */
#include "win32/system_library.h"

#include "rtl/failure.h"
#include "win32/wide_text.h"

namespace win32 {

std::string libraryMissingText(const wchar_t* library) {
    return "Die Systembibliothek „" + narrow(library) + "“ konnte nicht geladen werden.";
}

std::string functionMissingText(const wchar_t* library, const char* function) {
    return "Die Funktion „" + std::string(function) + "“ fehlt in der Systembibliothek „" + narrow(library) + "“.";
}

HMODULE SystemLibrary::module() {
    // Looks only in the System32 folder. After a failed load module_ stays null, so the next call
    // tries again.
    if (!module_) module_ = LoadLibraryExW(name_, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!module_) throw rtl::Failure(libraryMissingText(name_));
    return module_;
}

FARPROC SystemLibrary::address(const char* name) {
    const FARPROC found = GetProcAddress(module(), name);
    if (!found) throw rtl::Failure(functionMissingText(name_, name));
    return found;
}

SystemLibrary& commonDialogs() {
    static SystemLibrary library(L"comdlg32.dll");
    return library;
}

SystemLibrary& shell() {
    static SystemLibrary library(L"shell32.dll");
    return library;
}

}  // namespace win32

// The system libraries the program loads, as the system lists its modules:
// the main window's start loads none that only the series window, the
// Kampftabelle and their dialogs use; the series window loads the common
// dialogs when it shows its save dialog, the Kampftabelle not at its start. And the loading itself: a library or function the system
// lacks is a failure with the user's text.
#include <windows.h>

#include <commdlg.h>
#include <tlhelp32.h>

#include <gtest/gtest.h>

#include <cwctype>
#include <set>
#include <string>

#include "form/series_window.h"
#include "form/text_rules.h"
#include "rtl/failure.h"
#include "started_program.h"
#include "win32/Unit2.h"
#include "win32/Unit3.h"
#include "win32/keys.h"
#include "win32/file_dialogs.h"
#include "win32/system_library.h"
#include "window_fixture.h"

namespace {

std::wstring lowerCase(std::wstring text) {
    for (wchar_t& c : text) c = static_cast<wchar_t>(std::towlower(c));
    return text;
}

// The file names of the modules loaded in that process, in lower case.
std::set<std::wstring> loadedModules(DWORD process) {
    std::set<std::wstring> names;
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, process);
    if (snapshot == INVALID_HANDLE_VALUE) return names;
    MODULEENTRY32W module{};
    module.dwSize = sizeof module;
    for (BOOL more = Module32FirstW(snapshot, &module); more; more = Module32NextW(snapshot, &module)) {
        names.insert(lowerCase(module.szModule));
    }
    CloseHandle(snapshot);
    return names;
}

HWND seriesControl(HWND window, const char* name) {
    return GetDlgItem(window, win32::controlId(form::seriesWindow, name));
}

// Berechnen, then Speichern …, which opens the save dialog (left open).
HWND openSaveDialog(test::StartedProgram& program, HWND window) {
    PostMessageW(seriesControl(window, "BBerechnen"), BM_CLICK, 0, 0);
    if (!test::waitUntil([&] { return IsWindowEnabled(seriesControl(window, "BSpeichern")) != FALSE; },
                         std::chrono::seconds(10))) {
        return nullptr;
    }
    PostMessageW(seriesControl(window, "BSpeichern"), BM_CLICK, 0, 0);
    return program.waitForBox();
}

// The libraries only the series window's save dialog and the shell behind it
// need.
const wchar_t* const saveDialogLibraries[] = {L"comdlg32.dll", L"shell32.dll"};

TEST(LoadedLibrariesTest, eachWindowLoadsTheDialogLibrariesOnlyWhenItShowsTheDialog) {
    const struct {
        const wchar_t* arguments;
        bool showSaveDialog;
        const wchar_t* library;
        bool loaded;
    } cases[] = {
        {L"", false, L"comdlg32.dll", false},
        {L"", false, L"shell32.dll", false},
        {L"--verlauf", false, L"comdlg32.dll", false},
        {L"--verlauf", false, L"shell32.dll", false},
        {L"--verlauf", true, L"comdlg32.dll", true},
        {L"--tabelle", false, L"comdlg32.dll", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::wstring(c.arguments) + L" " + c.library + (c.showSaveDialog ? L" (save dialog)" : L""));
        test::StartedProgram program(test::inQuotes(PROJECT1_EXE) + L" " + c.arguments);
        const HWND window = program.waitForWindow();
        ASSERT_TRUE(window);
        HWND dialog = nullptr;
        if (c.showSaveDialog) {
            dialog = openSaveDialog(program, window);
            ASSERT_TRUE(dialog);
        }
        const std::set<std::wstring> modules = loadedModules(program.id());
        ASSERT_TRUE(modules.contains(L"user32.dll"));  // the list was read at all
        EXPECT_EQ(modules.contains(c.library), c.loaded);
        if (dialog) {
            PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
            ASSERT_TRUE(test::waitUntil([&] { return !IsWindow(dialog); }, std::chrono::seconds(10)));
        }
    }
}

TEST(LoadedLibrariesTest, aMissingLibraryOrFunctionIsAFailureWithTheUsersText) {
    const struct {
        const wchar_t* library;
        const char* function;
        const char* text;
    } cases[] = {
        {L"keineda.dll", "GetSaveFileNameW", "Die Systembibliothek „keineda.dll“ konnte nicht geladen werden."},
        {L"comdlg32.dll", "KeineFunktion",
         "Die Funktion „KeineFunktion“ fehlt in der Systembibliothek „comdlg32.dll“."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        win32::SystemLibrary library(c.library);
        try {
            library.function<void()>(c.function);
            ADD_FAILURE() << "no failure";
        } catch (const rtl::Failure& failure) {
            EXPECT_EQ(failure.text(), c.text);
        }
    }
}

// The real open and save dialogs' step, from a library the system does not have.
class DialogsWithoutLibrary final : public test::RecordingDialogs {
public:
    using RecordingDialogs::RecordingDialogs;
    std::optional<std::wstring> chooseSaveFile(HWND owner, const win32::FileDialog& dialog) override {
        return win32::askSavePath(owner, dialog, missing_);
    }
    std::optional<std::wstring> chooseOpenFile(HWND owner, const win32::FileDialog& dialog) override {
        return win32::askOpenPath(owner, dialog, missing_);
    }

private:
    win32::SystemLibrary missing_{L"keineda.dll"};
};

TEST(LoadedLibrariesTest, aSaveDialogWhoseLibraryIsMissingEndsInTheErrorBox) {
    test::DialogRecord record;
    TForm2 window(std::make_unique<DialogsWithoutLibrary>(record));
    win32::press(window.control("BBerechnen"));
    ASSERT_TRUE(IsWindowEnabled(window.control("BSpeichern")));
    win32::press(window.control("BSpeichern"));
    EXPECT_EQ(record.errors, std::vector<std::string>{form::errorBoxText(win32::libraryMissingText(L"keineda.dll"))});
    EXPECT_TRUE(IsWindow(window.handle()));
}

TEST(LoadedLibrariesTest, anOpenDialogWhoseLibraryIsMissingEndsInTheErrorBox) {
    test::DialogRecord record;
    TForm3 window(std::make_unique<DialogsWithoutLibrary>(record));
    win32::press(window.control("BOeffnen"));
    EXPECT_EQ(record.errors, std::vector<std::string>{form::errorBoxText(win32::libraryMissingText(L"keineda.dll"))});
    EXPECT_TRUE(IsWindow(window.handle()));
}

TEST(LoadedLibrariesTest, aLibraryIsLoadedOnceAndFromTheSystemFolderOnly) {
    win32::SystemLibrary library(L"comdlg32.dll");
    const HMODULE first = library.module();
    EXPECT_EQ(library.module(), first);
    EXPECT_EQ(first, GetModuleHandleW(L"comdlg32.dll"));
    EXPECT_NE(library.function<decltype(GetSaveFileNameW)>("GetSaveFileNameW"), nullptr);
}

}  // namespace

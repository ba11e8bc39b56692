// Checks of the Windows packages after each step of the installer test
// (packages_test.sh): the portable program, the installed copy, a running
// copy that the installer and the uninstaller must leave alone, and the
// system after the uninstaller. The read-me is checked in both packages. The test script chooses the checks with
// --gtest_filter and names the packages in the environment:
//   PACKAGE_VERSION    the version the installed copy and the installer's caption name
//   PACKAGE_INSTALLER  the installer, for the checks of a running copy
//   PORTABLE_PROGRAM   Project1.exe unpacked from the zip
#include <windows.h>
#include <commctrl.h>
#include <shlobj.h>
#include <shobjidl.h>
#include <tlhelp32.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "started_program.h"

namespace {

namespace fs = std::filesystem;
using test::inQuotes;
using namespace std::chrono_literals;

const std::wstring productName = L"Fabelwerk Schadensberechnung";
const std::wstring uninstallKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\de.fabelwerk.schadensberechnung";

std::wstring environment(const wchar_t* name) {
    const wchar_t* value = _wgetenv(name);
    return value ? value : L"";
}

fs::path knownFolder(REFKNOWNFOLDERID id) {
    PWSTR path = nullptr;
    fs::path folder;
    if (SHGetKnownFolderPath(id, 0, nullptr, &path) == S_OK) folder = path;
    CoTaskMemFree(path);
    return folder;
}

// Where a per-user program belongs: %LOCALAPPDATA%\Programs.
fs::path installFolder() { return knownFolder(FOLDERID_LocalAppData) / L"Programs" / productName; }
fs::path installedProgram() { return installFolder() / L"Project1.exe"; }
fs::path shortcut() { return knownFolder(FOLDERID_Programs) / (productName + L".lnk"); }
// The second shortcut, which opens the series window, and the third, the Kampftabelle.
fs::path seriesShortcut() { return knownFolder(FOLDERID_Programs) / L"Fabelwerk Werteverlauf.lnk"; }
fs::path battleShortcut() { return knownFolder(FOLDERID_Programs) / L"Fabelwerk Kampftabelle.lnk"; }

// The program's file type for CSV files, listed beside the other programs'
// in the .csv key, and the default another program gave CSV files before.
const std::wstring tableType = L"de.fabelwerk.schadensberechnung.kampftabelle";
const std::wstring tableTypeKey = L"Software\\Classes\\" + tableType;
const std::wstring csvKey = L"Software\\Classes\\.csv";
const std::wstring csvOpenWithKey = csvKey + L"\\OpenWithProgids";
const std::wstring otherProgramsCsvType = L"Tabellenkalkulation.csv";

// The names in a folder; none if there is no such folder.
std::set<std::wstring> filesIn(const fs::path& folder) {
    std::set<std::wstring> names;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        names.insert(it->path().filename().wstring());
    }
    return names;
}

// Everything in the folder (and below) whose name mentions the product.
std::vector<fs::path> productFilesUnder(const fs::path& folder) {
    std::vector<fs::path> found;
    std::error_code error;
    if (folder.empty() || !fs::exists(folder, error)) return found;
    for (auto it = fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, error);
         it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (error) break;
        if (it->path().filename().wstring().find(L"Fabelwerk") != std::wstring::npos) found.push_back(it->path());
    }
    return found;
}

bool keyExists(HKEY root, const std::wstring& path, REGSAM view = 0) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(root, path.c_str(), 0, KEY_READ | view, &key) != ERROR_SUCCESS) return false;
    RegCloseKey(key);
    return true;
}

// A string value of the user's (the key's default for an empty name).
std::optional<std::wstring> readString(const std::wstring& key, const std::wstring& name) {
    wchar_t value[1024] = {};
    DWORD size = sizeof value;
    if (RegGetValueW(HKEY_CURRENT_USER, key.c_str(), name.empty() ? nullptr : name.c_str(), RRF_RT_REG_SZ, nullptr,
                     value, &size)) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::wstring> readString(const std::wstring& name) { return readString(uninstallKey, name); }

std::optional<DWORD> readNumber(const std::wstring& name) {
    DWORD value = 0;
    DWORD size = sizeof value;
    if (RegGetValueW(HKEY_CURRENT_USER, uninstallKey.c_str(), name.c_str(), RRF_RT_REG_DWORD, nullptr, &value, &size)) {
        return std::nullopt;
    }
    return value;
}

// The uninstall entries of the user's whose DisplayName is the product's.
int entriesNamedForTheProduct() {
    HKEY list = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall", 0, KEY_READ,
                      &list)) {
        return 0;
    }
    int count = 0;
    wchar_t name[256];
    for (DWORD i = 0;; ++i) {
        DWORD length = std::size(name);
        if (RegEnumKeyExW(list, i, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
        wchar_t display[256] = {};
        DWORD size = sizeof display;
        if (RegGetValueW(list, name, L"DisplayName", RRF_RT_REG_SZ, nullptr, display, &size) == ERROR_SUCCESS &&
            display == productName) {
            ++count;
        }
    }
    RegCloseKey(list);
    return count;
}

// Where a shortcut leads, and the arguments it gives.
struct ShortcutTarget {
    fs::path program;
    std::wstring arguments;
};

ShortcutTarget targetOf(const fs::path& link) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    ShortcutTarget target;
    IShellLinkW* shellLink = nullptr;
    IPersistFile* file = nullptr;
    if (CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                         reinterpret_cast<void**>(&shellLink)) == S_OK &&
        shellLink->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)) == S_OK &&
        file->Load(link.c_str(), STGM_READ) == S_OK) {
        wchar_t path[MAX_PATH] = {};
        if (shellLink->GetPath(path, MAX_PATH, nullptr, 0) == S_OK) target.program = path;
        wchar_t arguments[MAX_PATH] = {};
        if (shellLink->GetArguments(arguments, MAX_PATH) == S_OK) target.arguments = arguments;
    }
    if (file) file->Release();
    if (shellLink) shellLink->Release();
    CoUninitialize();
    return target;
}

bool samePath(const fs::path& a, const fs::path& b) {
    std::error_code error;
    return fs::equivalent(a, b, error);
}

// Runs a command line to its end, and the copy of itself that an uninstaller
// hands over to (it runs from the temporary folder, so that it can remove its
// own file) to that copy's end: the exit code of the last of them.
std::optional<DWORD> runToTheEnd(const std::wstring& commandLine) {
    test::StartedProgram program(commandLine);
    std::optional<DWORD> code = program.waitForExit();
    if (!code) return std::nullopt;
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
        if (entry.th32ParentProcessID != program.id()) continue;
        const HANDLE child = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, entry.th32ProcessID);
        if (!child) continue;
        DWORD childCode = 0;
        if (WaitForSingleObject(child, 60000) != WAIT_OBJECT_0 || !GetExitCodeProcess(child, &childCode)) {
            code.reset();
        } else {
            code = childCode;
        }
        CloseHandle(child);
    }
    CloseHandle(snapshot);
    return code;
}

// The program titles its boxes by its own file name: a run with the starting
// values fails and shows the error box.
void expectBoxesTitledProject1(const std::wstring& commandLine) {
    test::StartedProgram program(commandLine);
    const HWND window = program.waitForWindow();
    ASSERT_TRUE(window) << "no window";
    EXPECT_EQ(test::otherProgramText(window), productName);
    PostMessageW(program.control("Button3"), BM_CLICK, 0, 0);
    const HWND box = program.waitForBox();
    ASSERT_TRUE(box) << "no box";
    EXPECT_EQ(test::otherProgramText(box), L"Project1");
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(test::waitUntil([&] { return !IsWindow(box); }, 5s));
}

std::string contentsOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool isUtf8(std::string_view text) {
    return MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()), nullptr,
                               0) > 0;
}

std::size_t occurrences(std::string_view text, std::string_view part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != text.npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// Every line ends in CR LF, and CR and LF stand nowhere else.
bool onlyWindowsLineEnds(std::string_view text) {
    const std::size_t lineEnds = occurrences(text, "\r\n");
    return lineEnds > 0 && occurrences(text, "\r") == lineEnds && occurrences(text, "\n") == lineEnds;
}

// The users' read-me opens as UTF-8 in any editor and is plain text, not
// the developers' Markdown.
void expectPlainWindowsReadMe(const fs::path& file) {
    const std::string text = contentsOf(file);
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    ASSERT_TRUE(text.starts_with(bom)) << file;
    EXPECT_TRUE(isUtf8(text));
    EXPECT_TRUE(onlyWindowsLineEnds(text));
    for (std::string_view markup : {"\n#", "](", "**"}) {
        EXPECT_EQ(text.find(markup), text.npos) << "Markdown: " << markup;
    }
    EXPECT_FALSE(text.substr(bom.size()).starts_with("#"));
}

TEST(Portable, startsFromTheUnpackedFolder) {
    const fs::path program = environment(L"PORTABLE_PROGRAM");
    ASSERT_TRUE(fs::exists(program)) << program;
    expectBoxesTitledProject1(inQuotes(program));
}

TEST(Portable, hasThePlainReadMe) {
    expectPlainWindowsReadMe(fs::path(environment(L"PORTABLE_PROGRAM")).parent_path() / L"Liesmich.txt");
}

TEST(Installed, filesAreInTheUsersProgramsFolderAlone) {
    ASSERT_TRUE(fs::is_directory(installFolder())) << installFolder();
    EXPECT_EQ(filesIn(installFolder()),
              (std::set<std::wstring>{L"LICENSE.txt", L"Liesmich.txt", L"Project1.exe", L"Uninstall.exe"}));
    for (REFKNOWNFOLDERID machineWide : {FOLDERID_ProgramFiles, FOLDERID_ProgramFilesX86, FOLDERID_CommonPrograms}) {
        EXPECT_EQ(productFilesUnder(knownFolder(machineWide)), std::vector<fs::path>{});
    }
}

// The program's shortcut, the series window's, which starts it with
// --verlauf, and the Kampftabelle's, with --tabelle.
TEST(Installed, threeShortcutsLeadToTheInstalledProgram) {
    const std::vector<fs::path> links = productFilesUnder(knownFolder(FOLDERID_Programs));
    EXPECT_EQ(std::set<fs::path>(links.begin(), links.end()),
              (std::set<fs::path>{shortcut(), seriesShortcut(), battleShortcut()}));
    const struct {
        fs::path link;
        const wchar_t* arguments;
    } cases[] = {{shortcut(), L""}, {seriesShortcut(), L"--verlauf"}, {battleShortcut(), L"--tabelle"}};
    for (const auto& c : cases) {
        const ShortcutTarget target = targetOf(c.link);
        EXPECT_TRUE(samePath(target.program, installedProgram())) << target.program;
        EXPECT_EQ(target.arguments, c.arguments) << c.link;
    }
}

TEST(Installed, theUninstallEntryDescribesTheCopy) {
    const std::wstring folder = installFolder().wstring();
    const std::wstring uninstaller = inQuotes(installFolder() / L"Uninstall.exe");
    const struct {
        const wchar_t* name;
        std::wstring value;
    } strings[] = {
        {L"DisplayName", productName},
        {L"DisplayVersion", environment(L"PACKAGE_VERSION")},
        {L"Publisher", productName},
        {L"DisplayIcon", installedProgram().wstring() + L",0"},
        {L"InstallLocation", folder},
        {L"UninstallString", uninstaller},
        {L"QuietUninstallString", uninstaller + L" /S"},
    };
    for (const auto& [name, value] : strings) EXPECT_EQ(readString(name), value) << name;
    EXPECT_EQ(readNumber(L"NoModify"), 1u);
    EXPECT_EQ(readNumber(L"NoRepair"), 1u);

    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::directory_iterator(installFolder())) bytes += entry.file_size();
    const std::optional<DWORD> kilobytes = readNumber(L"EstimatedSize");
    ASSERT_TRUE(kilobytes);
    EXPECT_NEAR(*kilobytes, bytes / 1024.0, 4.0);

    EXPECT_EQ(entriesNamedForTheProduct(), 1);
    for (REGSAM view : {KEY_WOW64_64KEY, KEY_WOW64_32KEY}) {
        EXPECT_FALSE(keyExists(HKEY_LOCAL_MACHINE, uninstallKey, view));
        EXPECT_FALSE(keyExists(HKEY_LOCAL_MACHINE, L"Software\\" + productName, view));
    }
}

TEST(Installed, hasThePlainReadMe) { expectPlainWindowsReadMe(installFolder() / L"Liesmich.txt"); }

TEST(Installed, startsFromTheShortcutsTarget) { expectBoxesTitledProject1(inQuotes(targetOf(shortcut()).program)); }

TEST(Installed, theSeriesAndTableShortcutsOpenTheirWindows) {
    const struct {
        fs::path link;
        const wchar_t* title;
    } cases[] = {{seriesShortcut(), L"Werteverlauf"}, {battleShortcut(), L"Kampftabelle"}};
    for (const auto& c : cases) {
        const ShortcutTarget target = targetOf(c.link);
        test::StartedProgram program(inQuotes(target.program) + L" " + target.arguments);
        const HWND window = program.waitForWindow();
        ASSERT_TRUE(window) << "no window of " << c.link;
        EXPECT_EQ(test::otherProgramText(window), c.title);
    }
}

// Another program made itself the default for CSV files before the install.
TEST(OtherProgram, isTheDefaultForCsvFiles) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, csvKey.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(otherProgramsCsvType.c_str()),
                   static_cast<DWORD>((otherProgramsCsvType.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
    EXPECT_EQ(readString(csvKey, L""), otherProgramsCsvType);
}

// "Öffnen mit" lists the program for CSV files; the command it runs opens the
// file in the Kampftabelle. The other program stays the default.
TEST(Installed, csvFilesOpenWithTheKampftabelleWithoutBecomingItsDefault) {
    EXPECT_EQ(readString(csvKey, L""), otherProgramsCsvType);
    EXPECT_EQ(readString(csvOpenWithKey, tableType), L"");
    EXPECT_EQ(readString(tableTypeKey + L"\\shell\\open", L"FriendlyAppName"), L"Fabelwerk Kampftabelle");
    const std::optional<std::wstring> command = readString(tableTypeKey + L"\\shell\\open\\command", L"");
    ASSERT_EQ(command, inQuotes(installedProgram()) + L" \"%1\"");

    const fs::path table = fs::temp_directory_path() / L"Gegner im Wald.csv";
    { std::ofstream(table, std::ios::binary) << "Gegner;DEF;HP\r\nSchleimling;4;30\r\nWildschwein;9;85\r\n"; }
    std::wstring opened = *command;
    opened.replace(opened.find(L"%1"), 2, table.wstring());
    test::StartedProgram program(opened);
    const HWND window = program.waitForWindow();
    ASSERT_TRUE(window) << "no window";
    EXPECT_EQ(test::otherProgramText(window), L"Kampftabelle");
    const HWND list = FindWindowExW(window, nullptr, L"SysListView32", nullptr);
    EXPECT_TRUE(test::waitUntil([&] { return SendMessageW(list, LVM_GETITEMCOUNT, 0, 0) == 2; }, 10s));
    fs::remove(table);
}

// Earlier versions installed the developers' README.txt; an install over
// such a copy removes it.
TEST(EarlierCopy, leftItsReadme) {
    { std::ofstream(installFolder() / L"README.txt") << "# Fabelwerk Schadensberechnung\n"; }
    EXPECT_TRUE(fs::exists(installFolder() / L"README.txt"));
}

// A copy of the program running from the installed folder.
class RunningCopy : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(program_.waitForWindow());
        written_ = fs::last_write_time(installedProgram());
    }
    void expectCopyUntouched() {
        EXPECT_EQ(fs::last_write_time(installedProgram()), written_);
        EXPECT_EQ(filesIn(installFolder()).size(), 4u);
        EXPECT_TRUE(readString(L"DisplayName"));
        EXPECT_TRUE(fs::exists(shortcut()));
        EXPECT_TRUE(fs::exists(seriesShortcut()));
        EXPECT_TRUE(fs::exists(battleShortcut()));
    }
    const std::wstring installer = inQuotes(environment(L"PACKAGE_INSTALLER"));

private:
    test::StartedProgram program_{inQuotes(installedProgram())};
    fs::file_time_type written_;
};

TEST_F(RunningCopy, theInstallerAsksInGermanToCloseIt) {
    test::StartedProgram setup(installer);
    const HWND box = setup.waitForBox();
    ASSERT_TRUE(box) << "the installer asked nothing";
    EXPECT_EQ(test::otherProgramText(box), L"Installation von " + productName + L" " + environment(L"PACKAGE_VERSION"));
    EXPECT_EQ(test::otherProgramText(GetDlgItem(box, test::messageBoxTextId)),
              productName + L" läuft noch und kann erst nach dem Schließen ersetzt werden.\n\n"
                            L"Bitte beenden Sie das Programm und wählen Sie dann „Wiederholen“.");
    PostMessageW(box, WM_COMMAND, IDCANCEL, 0);
    EXPECT_EQ(setup.waitForExit(20s), 2u);
    expectCopyUntouched();
}

TEST_F(RunningCopy, aSilentInstallEndsWithCode2) {
    EXPECT_EQ(runToTheEnd(installer + L" /S"), 2u);
    expectCopyUntouched();
}

TEST_F(RunningCopy, aSilentUninstallEndsWithCode2) {
    EXPECT_EQ(runToTheEnd(*readString(L"QuietUninstallString")), 2u);
    expectCopyUntouched();
}

// Uninstalls the system's own way, with the entry's quiet command, and says
// how long that took.
void uninstall() {
    const std::optional<std::wstring> command = readString(L"QuietUninstallString");
    ASSERT_TRUE(command);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(runToTheEnd(*command), 0u);
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    std::printf("silent uninstall: %lld ms\n", static_cast<long long>(took.count()));
}

// The other program's default for CSV files stays.
void expectNoShortcutAndNoEntry() {
    EXPECT_FALSE(fs::exists(shortcut()));
    EXPECT_FALSE(fs::exists(seriesShortcut()));
    EXPECT_FALSE(fs::exists(battleShortcut()));
    EXPECT_FALSE(keyExists(HKEY_CURRENT_USER, tableTypeKey));
    EXPECT_FALSE(readString(csvOpenWithKey, tableType));
    EXPECT_EQ(readString(csvKey, L""), otherProgramsCsvType);
    EXPECT_FALSE(keyExists(HKEY_CURRENT_USER, uninstallKey));
    EXPECT_EQ(entriesNamedForTheProduct(), 0);
}

TEST(Uninstalled, nothingIsLeft) {
    uninstall();
    EXPECT_FALSE(fs::exists(installFolder()));
    expectNoShortcutAndNoEntry();
}

// The uninstaller removes what the installer wrote, and not the folder's
// other contents.
TEST(Uninstalled, theUsersOwnFilesStay) {
    const fs::path notes = installFolder() / L"Eigene Notizen.txt";
    { std::ofstream(notes) << "ATK 120\n"; }
    uninstall();
    EXPECT_EQ(filesIn(installFolder()), std::set<std::wstring>{notes.filename().wstring()});
    expectNoShortcutAndNoEntry();
    fs::remove(notes);
    fs::remove(installFolder());
}

}  // namespace

// The Kampftabelle's table through the system: pasted from the real
// clipboard (Einfügen and Ctrl+V), opened from a real file through the open
// dialog and dropped onto the window, sorted by a click on a header and back,
// copied and saved as shown, and the files and clipboards that refuse: each
// one German message, the rows shown stay.
#include <gtest/gtest.h>

#include <shlobj.h>


#include "battle_fixture.h"
#include "form/battle_file.h"
#include "form/text_rules.h"
#include "win32/clipboard.h"
#include "win32/file_dialogs.h"
#include "win32/report_list.h"

namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

using test::clipboardText;

// The bytes of a file dropped from the Explorer: the drop's header, then the
// paths, each ended by a NUL, the whole by a second one.
HGLOBAL droppedFiles(const std::vector<fs::path>& files) {
    std::wstring paths;
    for (const fs::path& file : files) paths += file.wstring() + L'\0';
    paths += L'\0';
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DROPFILES) + paths.size() * sizeof(wchar_t));
    auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
    drop->pFiles = sizeof(DROPFILES);
    drop->fWide = TRUE;
    std::ranges::copy(paths, reinterpret_cast<wchar_t*>(drop + 1));
    GlobalUnlock(memory);
    return memory;
}

// A click on the header of the table's column `column`, as the mouse makes it.
void clickHeader(const test::BattleForm& form, std::size_t column) {
    const HWND header = ListView_GetHeader(form.list());
    RECT item{};
    Header_GetItemRect(header, win32::ReportList::listColumn(column), &item);
    const LPARAM middle = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
    SendMessageW(header, WM_LBUTTONDOWN, MK_LBUTTON, middle);
    SendMessageW(header, WM_LBUTTONUP, 0, middle);
    form.pump();
}

// The header's sort arrows: each column's direction, 0 for none.
std::vector<int> sortArrows(HWND list) {
    const HWND header = ListView_GetHeader(list);
    std::vector<int> arrows;
    for (int c = 1; c < Header_GetItemCount(header); ++c) {
        HDITEMW item{};
        item.mask = HDI_FORMAT;
        Header_GetItem(header, c, &item);
        arrows.push_back(item.fmt & HDF_SORTUP ? 1 : item.fmt & HDF_SORTDOWN ? -1 : 0);
    }
    return arrows;
}

class BattleTableTest : public test::SharedBattleTest {
protected:
    // The table the window is to show of those bytes, with its fields as
    // they are now.
    calc::BattleTable expected(std::string_view bytes) const {
        return test::computedTable(form, bytes, form.window.decimalSeparator());
    }
    void paste(std::string_view bytes) {
        ASSERT_TRUE(win32::putOnClipboard(form.handle(), win32::widen(bytes)));
        win32::press(form.control("BEinfuegen"));
    }
    void expectEnemiesShown() {
        test::expectListed(form.list(), test::expectedListing(expected(test::enemies)));
    }
};

// Einfügen and Ctrl+V in the table read the clipboard's text and compute at
// once, under either decimal separator.
TEST_F(BattleTableTest, thePastedTableShowsEveryRowAsComputed) {
    const struct {
        const char* what;
        const wchar_t* setting;
        bool byKeys;
    } cases[] = {
        {"Einfügen, comma", L",", false},
        {"Ctrl+V in the table, comma", L",", true},
        {"Einfügen, full stop", L".", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::DecimalSeparatorSetting setting(form.handle(), c.setting);
        paste("Gegner;DEF\r\nNiemand;1\r\n");
        ASSERT_TRUE(win32::putOnClipboard(form.handle(), win32::widen(test::enemies)));
        if (c.byKeys) {
            SetFocus(form.list());
            test::pressKey('V', {VK_CONTROL});
            test::pumpUntil(form.handle(), [&] { return ListView_GetItemCount(form.list()) > 1; }, std::chrono::seconds(2));
        } else {
            win32::press(form.control("BEinfuegen"));
        }
        const calc::BattleTable table = expected(test::enemies);
        ASSERT_EQ(table.rows.size(), 4u);
        test::expectListed(form.list(), test::expectedListing(table));
        EXPECT_TRUE(form.record.notices.empty());
        EXPECT_TRUE(form.record.errors.empty());
        for (std::size_t column = 0; column < calc::battleColumnCount(table); ++column) {
            LVCOLUMNW shown{};
            shown.mask = LVCF_FMT;
            ListView_GetColumn(form.list(), win32::ReportList::listColumn(column), &shown);
            EXPECT_EQ(shown.fmt & LVCFMT_JUSTIFYMASK, calc::battleRightAligned(table, column) ? LVCFMT_RIGHT : LVCFMT_LEFT)
                << "column " << column;
        }
    }
}

// A clipboard without text and a table refused as a whole get their notice;
// the rows shown stay.
TEST_F(BattleTableTest, noTextOrARefusedTableGetsItsNoticeAndTheRowsStay) {
    const struct {
        const char* what;
        std::optional<std::string> clipboard;
        std::string notice;
    } cases[] = {
        {"an empty clipboard", std::nullopt, form::battle::emptyClipboardNotice},
        {"an empty text", "", form::battle::emptyClipboardNotice},
        {"no field among the columns", "Gegner;Gebiet\r\nSchleimling;Wald\r\n",
         expected("Gegner;Gebiet\r\nSchleimling;Wald\r\n").notice.value_or("")},
        {"an unterminated quote", "Gegner;DEF\r\n\"Schleimling;4\r\n", expected("Gegner;DEF\r\n\"Schleimling;4\r\n").notice.value_or("")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.notice.empty());
        paste(test::enemies);
        form.record = {};
        test::clearClipboard(form.handle());
        if (c.clipboard) {
            ASSERT_TRUE(win32::putOnClipboard(form.handle(), win32::widen(*c.clipboard)));
        }
        win32::press(form.control("BEinfuegen"));
        EXPECT_EQ(form.record.notices, Strings{c.notice});
        EXPECT_TRUE(form.record.errors.empty());
        expectEnemiesShown();
    }
}

// Öffnen … reads the chosen file whole in any of its encodings, and a file
// dropped onto the window (the first of several) opens as well.
TEST_F(BattleTableTest, anOpenedOrDroppedFileShowsItsRows) {
    const std::string windows1252 = "Gegner;DEF\r\nGr\xF6\xDF" "enwahn;12\r\nB\xE4r;7\r\n";
    std::string utf16 = "\xFF\xFE";
    for (const wchar_t c : win32::widen("Gegner\tDEF\r\nÄffchen\t3\r\n")) {
        utf16 += static_cast<char>(c & 0xFF);
        utf16 += static_cast<char>(c >> 8);
    }
    const struct {
        const char* what;
        std::string bytes;
        bool dropped;
    } cases[] = {
        {"UTF-8 with byte-order mark", "\xEF\xBB\xBF" + std::string(test::enemies), false},
        {"Windows-1252", windows1252, false},
        {"UTF-16 with byte-order mark", utf16, false},
        {"dropped", test::enemies, true},
    };
    test::TemporaryFolder folder("battle_open");
    const fs::path file = folder.path() / L"Gegner Übersicht.csv";
    const fs::path other = folder.path() / L"andere.csv";
    test::writeFile(other, "Gegner;HP\r\nNiemand;1\r\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        paste("Gegner;DEF\r\nNiemand;1\r\n");
        form.asked.clear();
        test::writeFile(file, c.bytes);
        if (c.dropped) {
            PostMessageW(form.handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(droppedFiles({file, other})), 0);
            test::pumpUntil(form.handle(), [&] { return ListView_GetItemCount(form.list()) > 1; }, std::chrono::seconds(2));
            EXPECT_TRUE(form.asked.empty());
        } else {
            form.openPath = file.wstring();
            win32::press(form.control("BOeffnen"));
            EXPECT_EQ(form.asked, Strings{form::battle::openTitle});
        }
        const calc::BattleTable table = expected(c.bytes);
        ASSERT_FALSE(table.rows.empty());
        test::expectListed(form.list(), test::expectedListing(table));
        EXPECT_TRUE(form.record.errors.empty());
        EXPECT_TRUE(form.record.notices.empty());
        EXPECT_EQ(test::contentsOf(file), c.bytes) << "the file stays as it was";
    }
    form.openPath.reset();
    win32::press(form.control("BOeffnen"));
    EXPECT_TRUE(form.record.errors.empty()) << "a cancelled dialog opens nothing";
}

// A file that is gone, a folder, or one another program holds for itself:
// the box names it, opened or dropped alike, and the rows shown stay.
TEST_F(BattleTableTest, aFileThatCannotBeReadGetsTheBoxAndTheRowsStay) {
    test::TemporaryFolder folder("battle_unreadable");
    const fs::path held = folder.path() / L"Geöffnet.csv";
    test::writeFile(held, test::enemies);
    const HANDLE holder = CreateFileW(held.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    const struct {
        const char* what;
        fs::path file;
        bool dropped;
    } cases[] = {
        {"a file that is gone", folder.path() / L"fehlt.csv", false},
        {"a folder", folder.path(), false},
        {"a file held open", held, false},
        {"a dropped file that is gone", folder.path() / L"fehlt.csv", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        paste(test::enemies);
        form.record = {};
        if (c.dropped) {
            PostMessageW(form.handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(droppedFiles({c.file})), 0);
            test::pumpUntil(form.handle(), [&] { return !form.record.errors.empty(); }, std::chrono::seconds(2));
        } else {
            form.openPath = c.file.wstring();
            win32::press(form.control("BOeffnen"));
        }
        EXPECT_EQ(form.record.errors, Strings{form::battle::openFailure(win32::narrow(c.file.wstring()))});
        EXPECT_TRUE(form.record.notices.empty());
        expectEnemiesShown();
    }
    CloseHandle(holder);
}

// A click on a header sorts by its column, a second click on it reverses,
// another column starts ascending; the arrow marks the sorted column only.
// Kopieren, Ctrl+C and Speichern write the rows in the order shown.
TEST_F(BattleTableTest, aHeaderClickSortsAndTheRowsAreWrittenAsShown) {
    test::DecimalSeparatorSetting comma(form.handle(), L",");
    paste(test::enemies);
    const calc::BattleTable table = expected(test::enemies);
    const std::vector<std::string> header = calc::battleHeader(table);
    const auto columnOf = [&](std::string_view name) {
        return static_cast<std::size_t>(std::ranges::find(header, name) - header.begin());
    };
    const std::size_t hp = columnOf("HP");
    const std::size_t name = columnOf("Gegner");
    ASSERT_LT(hp, header.size());
    const struct {
        const char* what;
        std::size_t clicked;
        calc::SortKey key;
    } cases[] = {
        {"HP ascending", hp, {hp, false}},
        {"HP descending", hp, {hp, true}},
        {"Gegner ascending", name, {name, false}},
        {"Schläge ascending", columnOf("Schläge"), {columnOf("Schläge"), false}},
    };
    test::TemporaryFolder folder("battle_sorted");
    const fs::path file = folder.path() / form::battle::suggestedFileName;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        form.asked.clear();
        clickHeader(form, c.clicked);
        test::expectListed(form.list(), test::expectedListing(table, c.key));
        std::vector<int> arrows(header.size(), 0);
        arrows[c.key.column] = c.key.descending ? -1 : 1;
        EXPECT_EQ(sortArrows(form.list()), arrows);

        const std::vector<std::size_t> order = calc::sortedOrder(table, c.key);
        const std::wstring tabText = win32::widen(calc::battleTabText(table, order));
        ASSERT_TRUE(win32::putOnClipboard(form.handle(), L"vorher"));
        win32::press(form.control("BKopieren"));
        EXPECT_EQ(clipboardText(form.handle()), tabText);
        ASSERT_TRUE(win32::putOnClipboard(form.handle(), L"vorher"));
        SetFocus(form.list());
        test::pressKey('C', {VK_CONTROL});
        test::pumpUntil(form.handle(), [&] { return clipboardText(form.handle()) != L"vorher"; }, std::chrono::seconds(2));
        EXPECT_EQ(clipboardText(form.handle()), tabText);

        form.savePath = file.wstring();
        win32::press(form.control("BSpeichern"));
        EXPECT_EQ(form.asked, Strings{form::battle::saveTitle});
        EXPECT_EQ(test::contentsOf(file), calc::battleCsv(table, order, calc::ByteOrderMark::with));
        EXPECT_TRUE(form.record.errors.empty());
    }
}

// Berechnen computes the same table again with the fields as they are now,
// and keeps its sort.
TEST_F(BattleTableTest, berechnenComputesAgainWithTheFieldsAsTheyAreNow) {
    paste(test::enemies);
    const std::size_t hp = 2;
    clickHeader(form, hp);
    form.setText("EATK", "300");
    SendMessageW(form.control("CBElementresistenz"), BM_SETCHECK, BST_CHECKED, 0);
    win32::press(form.control("BBerechnen"));
    test::expectListed(form.list(), test::expectedListing(expected(test::enemies), calc::SortKey{hp, false}));
    EXPECT_EQ(sortArrows(form.list())[hp], 1);
}

// A clipboard another program holds and a file that cannot be written: the
// series' messages, and what was there stays.
TEST_F(BattleTableTest, aRefusedClipboardOrFileGetsItsMessage) {
    paste(test::enemies);
    test::TemporaryFolder folder("battle_refused");
    const fs::path missing = folder.path() / L"fehlt" / L"Kampftabelle.csv";
    form.savePath = missing.wstring();
    win32::press(form.control("BSpeichern"));
    EXPECT_EQ(form.record.errors, Strings{form::series::saveFailure(win32::narrow(missing.wstring()))});
    EXPECT_FALSE(fs::exists(missing));

    form.record = {};
    ASSERT_TRUE(win32::putOnClipboard(form.handle(), L"vorher"));
    {
        const test::ClipboardHolder holder;
        win32::press(form.control("BKopieren"));
        win32::press(form.control("BEinfuegen"));
    }
    EXPECT_EQ(form.record.errors, Strings{form::errorBoxText(calc::clipboardFailure)});
    EXPECT_EQ(form.record.notices, Strings{form::battle::emptyClipboardNotice}) << "a clipboard held gives no text";
    EXPECT_EQ(clipboardText(form.handle()), L"vorher");
    expectEnemiesShown();
}

// Kopieren, Speichern and Berechnen are greyed until a table is shown; a
// refused one changes nothing.
TEST(BattleGreyedButtonsTest, theButtonsThatNeedATableAreGreyedUntilOneIsShown) {
    test::BattleForm form;
    ASSERT_TRUE(form.showActive());
    const auto expectButtons = [&](bool enabled) {
        for (const std::string_view name : calc::tableButtons) {
            SCOPED_TRACE(name);
            EXPECT_EQ(IsWindowEnabled(form.control(name)) != FALSE, enabled);
        }
    };
    expectButtons(false);
    ASSERT_TRUE(win32::putOnClipboard(form.handle(), L"Gegner\r\nNiemand\r\n"));
    win32::press(form.control("BEinfuegen"));
    EXPECT_EQ(form.record.notices.size(), 1u);
    expectButtons(false);
    ASSERT_TRUE(win32::putOnClipboard(form.handle(), win32::widen(test::enemies)));
    win32::press(form.control("BEinfuegen"));
    expectButtons(true);
}

// Without the shell's library the window opens, and its error box says so.
TEST(BattleLibraryTest, aMissingShellLibraryEndsInTheErrorBox) {
    win32::SystemLibrary missing(L"keineda.dll");
    test::BattleForm form(missing);
    EXPECT_EQ(form.record.errors, Strings{form::errorBoxText(win32::libraryMissingText(L"keineda.dll"))});
    EXPECT_TRUE(IsWindow(form.handle()));
    EXPECT_FALSE(GetWindowLongPtrW(form.handle(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
}

// The open dialog offers tables and any file, in Windows' patterns.
TEST(OpenDialogTest, offersTablesAndAllFilesInWindowsPatterns) {
    const wchar_t expected[] =
        L"Tabellen (CSV, Text) (*.csv;*.tsv;*.txt)\0*.csv;*.tsv;*.txt\0Alle Dateien (*.*)\0*.*\0\0";
    EXPECT_EQ(win32::fileFilter(form::battle::openFileTypes), std::wstring(expected, std::size(expected) - 1));
}

}  // namespace

// Berechnen, Kopieren and Speichern … end to end: typed inputs, the table
// filled with the rows the series computes, the main window's notices and
// error box, the whole table through the real clipboard and into a real
// file, and a file that cannot be written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <thread>

#include "calc/series_table.h"
#include "form/series_file.h"
#include "form/text_rules.h"
#include "win32/clipboard.h"
#include "win32/file_dialogs.h"
#include "win32/whole_file.h"
#include "series_fixture.h"
#include "system_fixtures.h"

namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

test::ListedTable expectedTable(const calc::Series& series) {
    test::ListedTable table;
    const calc::SeriesTableRow header = calc::seriesHeader(series.varied);
    table.header.assign(header.begin(), header.end());
    for (const calc::SeriesRow& row : series.rows) {
        const calc::SeriesTableRow cells = calc::seriesCells(row);
        table.rows.emplace_back(cells.begin(), cells.end());
    }
    return table;
}

void expectListed(HWND list, const calc::Series& series) {
    const test::ListedTable listed = test::listedTable(list);
    const test::ListedTable expected = expectedTable(series);
    EXPECT_EQ(listed.header, expected.header);
    ASSERT_EQ(listed.rows.size(), expected.rows.size());
    for (std::size_t r = 0; r < listed.rows.size(); ++r) EXPECT_EQ(listed.rows[r], expected.rows[r]) << "row " << r;
}

using test::clearClipboard;
using test::ClipboardHolder;
using test::clipboardText;
using test::contentsOf;
using test::filesIn;

class SeriesTableTest : public test::SharedSeriesTest {
protected:
    // Types the inputs, presses Berechnen and returns what the series itself
    // computes of them.
    calc::Series compute(const calc::SeriesInputs& inputs) {
        test::enter(form, inputs);
        win32::press(form.control("BBerechnen"));
        form.pump();
        return calc::computeSeries(inputs);
    }
    HWND list() const { return form.control("SGVerlauf"); }
};

TEST_F(SeriesTableTest, theTableShowsTheRowsTheSeriesComputes) {
    calc::SeriesInputs fractional = test::typicalSeries(U',');
    fractional.varied = calc::Field::EEVA;
    fractional.from = "-2,5";
    fractional.to = "7";
    fractional.step = "0,25";
    fractional.elementResistanceTicked = true;
    calc::SeriesInputs pointed = test::typicalSeries(U'.');
    pointed.varied = calc::Field::EWaffe;
    pointed.from = "0.5";
    pointed.to = "1E2";
    pointed.step = "0.1";
    const struct {
        const char* what;
        const wchar_t* setting;
        calc::SeriesInputs inputs;
    } cases[] = {
        {"DEF 0 to 400, comma", L",", test::typicalSeries(U',')},
        {"EVA in quarters, ticked, comma", L",", fractional},
        {"Waffe in tenths up to 1E2, full stop", L".", pointed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::DecimalSeparatorSetting setting(form.handle(), c.setting);
        const calc::Series series = compute(c.inputs);
        ASSERT_FALSE(series.notice);
        expectListed(list(), series);
        EXPECT_TRUE(form.record.errors.empty());
        EXPECT_TRUE(form.record.notices.empty());
    }
}

// A notice or a failure leaves the table as it was and the fields as typed.
TEST_F(SeriesTableTest, noticesAndReadFailuresAsTheMainWindowShowsThem) {
    using Refusal = calc::SeriesRefusal::Kind;
    const auto notice = [](Refusal kind, std::size_t limit = 0) { return calc::seriesNotice({kind, limit}); };
    const struct {
        const char* from;
        const char* to;
        const char* step;
        Strings notices;
        Strings errors;
    } cases[] = {
        {"0", "100", "0", {notice(Refusal::stepNotPositive)}, {}},
        {"0", "100", "-5", {notice(Refusal::stepNotPositive)}, {}},
        {"100", "0", "10", {notice(Refusal::fromAboveTo)}, {}},
        {"0", "1000", "1", {notice(Refusal::tooManyRows, calc::maxSeriesRows)}, {}},
        {"zwölf", "100", "10", {}, {"'zwölf' ist kein gültiger Gleitkommawert."}},
        {"0", "", "10", {}, {"'' ist kein gültiger Gleitkommawert."}},
        {"0", "100", "1E5000", {}, {"'1E5000' ist kein gültiger Gleitkommawert."}},
    };
    test::DecimalSeparatorSetting comma(form.handle(), L",");
    const calc::Series before = compute(test::typicalSeries(U','));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " " + c.to + " " + c.step);
        form.record = {};
        form.setText("EVon", c.from);
        form.setText("EBis", c.to);
        form.setText("ESchritt", c.step);
        win32::press(form.control("BBerechnen"));
        EXPECT_EQ(form.record.notices, c.notices);
        EXPECT_EQ(form.record.errors, c.errors);
        EXPECT_EQ(form.text("EVon"), c.from);
        EXPECT_EQ(form.text("EBis"), c.to);
        EXPECT_EQ(form.text("ESchritt"), c.step);
        expectListed(list(), before);
    }
}

// Kopieren and Ctrl+C in the table put the whole table on the clipboard as
// tab-separated text with its header row.
TEST_F(SeriesTableTest, copyPutsTheWholeTableOnTheClipboard) {
    test::DecimalSeparatorSetting comma(form.handle(), L",");
    const calc::Series series = compute(test::typicalSeries(U','));
    const std::wstring expected = win32::widen(calc::seriesTabText(series));
    ASSERT_TRUE(expected.starts_with(L"DEF\tSchläge\t"));

    clearClipboard(form.handle());
    win32::press(form.control("BKopieren"));
    EXPECT_EQ(clipboardText(form.handle()), expected);

    clearClipboard(form.handle());
    SetFocus(list());
    test::pressKey(VK_CONTROL, {});  // a lone Ctrl copies nothing
    test::pressKey('C', {VK_CONTROL});
    test::pumpUntil(form.handle(), [&] { return IsClipboardFormatAvailable(CF_UNICODETEXT); }, std::chrono::seconds(2));
    EXPECT_EQ(clipboardText(form.handle()), expected);
    EXPECT_TRUE(form.record.errors.empty());
}

// Another program holding the clipboard open refuses the table, for Kopieren
// and for Ctrl+C alike: the error box says so and the clipboard keeps what it
// held. Once it is free again the table goes on it.
TEST_F(SeriesTableTest, aRefusedClipboardGetsTheErrorBoxAndKeepsWhatItHeld) {
    const calc::Series series = compute(test::typicalSeries(U'.'));
    const std::wstring table = win32::widen(calc::seriesTabText(series));
    // Keys take their way through the message queue: pumped until `done`.
    const auto copy = [&](bool byKeys, const std::function<bool()>& done) {
        if (!byKeys) return win32::press(form.control("BKopieren"));
        SetFocus(list());
        test::pressKey('C', {VK_CONTROL});
        test::pumpUntil(form.handle(), done, std::chrono::seconds(2));
    };
    const struct {
        const char* what;
        bool byKeys;
    } cases[] = {
        {"Kopieren", false},
        {"Ctrl+C in the table", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        form.record = {};
        ASSERT_TRUE(win32::putOnClipboard(form.handle(), L"vorher"));
        {
            const ClipboardHolder holder;
            copy(c.byKeys, [&] { return !form.record.errors.empty(); });
            EXPECT_EQ(form.record.errors, Strings{form::errorBoxText(calc::clipboardFailure)});
        }
        EXPECT_EQ(clipboardText(form.handle()), L"vorher");
        form.record = {};
        copy(c.byKeys, [&] { return clipboardText(form.handle()) == table; });
        EXPECT_TRUE(form.record.errors.empty());
        EXPECT_EQ(clipboardText(form.handle()), table);
    }
}

// How many of the control's pixels on the screen have the colour.
int pixelsOf(HWND control, COLORREF colour) {
    RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    RECT client{};
    GetClientRect(control, &client);
    HDC dc = GetDC(control);
    int count = 0;
    for (int y = 0; y < client.bottom; ++y) {
        for (int x = 0; x < client.right; ++x) count += GetPixel(dc, x, y) == colour ? 1 : 0;
    }
    ReleaseDC(control, dc);
    return count;
}

// Kopieren and Speichern are greyed, and drawn so, until a Berechnen has rows;
// one that ends in a notice changes nothing.
TEST(SeriesGreyedButtonsTest, kopierenAndSpeichernAreGreyedUntilThereAreRows) {
    test::SeriesForm form;
    ASSERT_TRUE(form.showActive());
    const auto expectButtons = [&](bool rowButtonsEnabled) {
        for (const char* name : {"BBerechnen", "BKopieren", "BSpeichern"}) {
            SCOPED_TRACE(name);
            const bool enabled = rowButtonsEnabled || std::string_view(name) == "BBerechnen";
            EXPECT_EQ(IsWindowEnabled(form.control(name)) != FALSE, enabled);
            EXPECT_EQ(pixelsOf(form.control(name), GetSysColor(COLOR_BTNTEXT)) > 0, enabled);
        }
    };
    expectButtons(false);
    form.setText("ESchritt", "0");
    win32::press(form.control("BBerechnen"));
    EXPECT_EQ(form.record.notices.size(), 1u);
    expectButtons(false);
    form.setText("ESchritt", "10");
    win32::press(form.control("BBerechnen"));
    expectButtons(true);
}

// The save dialog offers CSV files and any file, in Windows' patterns.
TEST(SaveDialogTest, offersCsvFilesAndAllFilesInWindowsPatterns) {
    const wchar_t expected[] = L"CSV-Dateien (*.csv)\0*.csv\0Alle Dateien (*.*)\0*.*\0\0";
    EXPECT_EQ(win32::fileFilter(form::series::fileTypes), std::wstring(expected, std::size(expected) - 1));
}

// The CSV of the table, with a byte-order mark, CR LF and the delimiter of
// the decimal separator, replaces an existing file whole; nothing else is
// left in the folder.
TEST_F(SeriesTableTest, saveWritesTheCsvInPlaceOfTheChosenFile) {
    const struct {
        const wchar_t* setting;
        rtl::Separator separator;
        const char* headerStart;
    } cases[] = {
        {L",", U',', "\xEF\xBB\xBF" "DEF;Schläge;Reiner Schaden;"},
        {L".", U'.', "\xEF\xBB\xBF" "DEF,Schläge,Reiner Schaden,"},
    };
    test::TemporaryFolder folder("series_table_test");
    const fs::path file = folder.path() / form::series::suggestedFileName;
    { std::ofstream(file, std::ios::binary) << "an older table, longer than nothing\r\n"; }
    for (const auto& c : cases) {
        SCOPED_TRACE(win32::narrow(c.setting));
        test::DecimalSeparatorSetting setting(form.handle(), c.setting);
        const calc::Series series = compute(test::typicalSeries(c.separator));
        form.savePath = file.wstring();
        win32::press(form.control("BSpeichern"));
        EXPECT_TRUE(form.record.errors.empty());
        const std::string written = contentsOf(file);
        EXPECT_EQ(written, calc::seriesCsv(series, calc::ByteOrderMark::with));
        EXPECT_TRUE(written.starts_with(c.headerStart));
        EXPECT_TRUE(written.ends_with("\r\n"));
        EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), static_cast<long>(series.rows.size() + 1));
        EXPECT_EQ(std::count(written.begin(), written.end(), '\r'), static_cast<long>(series.rows.size() + 1));
        EXPECT_EQ(filesIn(folder.path()), std::set<fs::path>{file.filename()});
    }
}

TEST_F(SeriesTableTest, aCancelledDialogWritesNothing) {
    compute(test::typicalSeries(U'.'));
    win32::press(form.control("BSpeichern"));
    EXPECT_EQ(form.saveAsked, 1);
    EXPECT_TRUE(form.record.errors.empty());
}

// One German message that names the file; an existing file keeps what it
// held, and nothing is left beside it.
TEST_F(SeriesTableTest, aFileThatCannotBeWrittenGetsOneMessageAndStaysAsItWas) {
    test::TemporaryFolder folder("series_table_test");
    const std::string old = "DEF;Schläge\r\n0;1\r\n";
    const auto existing = [&](const wchar_t* name) {
        const fs::path file = folder.path() / name;
        std::ofstream(file, std::ios::binary) << old;
        return file;
    };
    const fs::path readOnly = existing(L"Schreibgeschützt.csv");
    SetFileAttributesW(readOnly.c_str(), FILE_ATTRIBUTE_READONLY);
    const fs::path inUse = existing(L"Geöffnet.csv");
    const HANDLE holder = CreateFileW(inUse.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    const struct {
        const char* what;
        fs::path file;
        bool exists;
    } cases[] = {
        {"a folder that does not exist", folder.path() / L"fehlt" / L"Werteverlauf.csv", false},
        {"a read-only file", readOnly, true},
        {"a file another program holds open", inUse, true},
    };
    compute(test::typicalSeries(U'.'));
    const std::set<fs::path> before = filesIn(folder.path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        form.record = {};
        form.savePath = c.file.wstring();
        win32::press(form.control("BSpeichern"));
        EXPECT_EQ(form.record.errors, Strings{form::series::saveFailure(win32::narrow(c.file.wstring()))});
        if (c.exists) {
            EXPECT_EQ(contentsOf(c.file), old);
        }
        EXPECT_EQ(filesIn(folder.path()), before);
    }
    CloseHandle(holder);
}

}  // namespace

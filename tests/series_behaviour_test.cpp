// The series window's behaviour on every toolkit: its buttons, keys, choice
// and opening, driven on a fake window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/series_chart.h"
#include "calc/series_handlers.h"
#include "calc/series_table.h"
#include "fake_series_window.h"
#include "form/series_window.h"

namespace {

namespace description = form::series;
using calc::Field;
using calc::SaveResult;
using test::FakeSeriesWindow;

constexpr double fontPixels = form::seriesWindow.properties.fontPixels;

// A window opened with Waffe varied from 0 to 1,5 in steps of 0,5 (four
// rows), the separator a comma.
struct Opened {
    FakeSeriesWindow window;
    // Declared after window because members are built in this order and the handlers work on that
    // window from the start.
    calc::SeriesHandlers handlers{window};
    // Setting chosen on the fake does not call the handlers, so choiceChanged follows by hand, as
    // a toolkit would call it. Nothing is calculated yet: a test that needs rows has to press
    // BBerechnen first.
    Opened() {
        handlers.start();
        window.chosen = 1;  // Waffe
        handlers.choiceChanged();
        window.fields["EVon"] = "0";
        window.fields["EBis"] = "1,5";
        window.fields["ESchritt"] = "0,5";
    }
    // at throws for a button whose state the handlers never set, so a forgotten button cannot pass
    // as a disabled one.
    bool buttonsEnabled() const { return window.enabled.at("BKopieren") && window.enabled.at("BSpeichern"); }
};

TEST(SeriesHandlers, EveryChoiceVariesTheFieldItNames) {
    // Ties the order of description::choices to the index that variedField takes; reordering one
    // without the other fails here.
    for (std::size_t i = 0; i < description::choices.size(); ++i) {
        EXPECT_EQ(calc::fieldName(calc::variedField(i)), description::choices[i].field) << i;
    }
    // Nothing chosen (a toolkit's -1 or an empty list) is the starting choice.
    EXPECT_EQ(calc::variedField(description::choices.size()), Field::EATK);
    // The cast turns -1 into the largest size_t, which lies beyond the list just as its size does.
    EXPECT_EQ(calc::variedField(static_cast<std::size_t>(-1)), Field::EATK);
}

TEST(SeriesHandlers, OpensAtTheStartingChoiceWithAnEmptyTableAndGreyedButtons) {
    FakeSeriesWindow window;
    calc::SeriesHandlers handlers(window);
    handlers.start();
    EXPECT_EQ(window.chosen, description::startingChoice);
    ASSERT_EQ(window.shown.size(), 1u);
    EXPECT_EQ(window.shown[0].varied, calc::variedField(description::startingChoice));
    EXPECT_TRUE(window.shown[0].rows.empty());
    // Comparing the whole map also shows that start sets the state of no other button.
    EXPECT_EQ(window.enabled, (std::map<std::string, bool, std::less<>>{{"BKopieren", false}, {"BSpeichern", false}}));
}

TEST(SeriesHandlers, TheEmptyTablesHeaderFollowsTheChoiceUntilTheFirstRows) {
    struct Case {
        std::size_t index;
        const char* caption;  // the header's first column
    };
    const Case cases[] = {{1, "Waffe"}, {5, "DEF"}, {8, "Ausweichrate (EVA)"}, {0, "ATK"}};
    Opened opened;
    // While there are no rows, each change shows a further empty series, whose varied field
    // supplies the header's first caption.
    for (const Case& c : cases) {
        opened.window.chosen = c.index;
        opened.handlers.choiceChanged();
        EXPECT_EQ(calc::seriesHeader(opened.window.shown.back().varied)[0], c.caption) << c.index;
        EXPECT_TRUE(opened.window.shown.back().rows.empty());
    }
    // Back to Waffe, the field that the three range texts were meant for.
    opened.window.chosen = 1;
    opened.handlers.press("BBerechnen");
    ASSERT_EQ(opened.window.shown.back().rows.size(), 4u);
    const std::size_t shown = opened.window.shown.size();
    // Once rows are shown, a new choice waits for the next BBerechnen. A changed header over the
    // old rows would label Waffe values as DEF.
    opened.window.chosen = 5;
    opened.handlers.choiceChanged();
    EXPECT_EQ(opened.window.shown.size(), shown);  // the rows stay, with their header
    EXPECT_EQ(opened.handlers.series().varied, Field::EWaffe);
}

TEST(SeriesHandlers, RowsKeepTheSeparatorTheyWereComputedWith) {
    Opened opened;
    opened.handlers.press("BBerechnen");
    // Copying and saving must take the separator from the computed series and not ask the window
    // again, or the texts 0,5 would stand beside a delimiter chosen for a decimal point.
    opened.window.separator = U'.';  // the setting changes after Berechnen
    opened.handlers.press("BKopieren");
    opened.handlers.press("BSpeichern");
    // Used only up to the next BBerechnen, which adds another series to shown and may move the
    // earlier ones.
    const calc::Series& shown = opened.window.shown.back();
    ASSERT_TRUE(opened.window.clipboard && opened.window.savedBytes);
    EXPECT_EQ(shown.separator, U',');
    EXPECT_EQ(shown.rows[1].variedText, "0,5");
    EXPECT_EQ(*opened.window.clipboard, calc::seriesTabText(shown));
    EXPECT_NE(opened.window.clipboard->find("\r\n0,5\t"), std::string::npos);
    // rfind with position 0 can match only at the very start, so this checks how the file begins:
    // the UTF-8 byte order mark, then the first caption.
    EXPECT_EQ(opened.window.savedBytes->rfind("\xEF\xBB\xBFWaffe;", 0), 0u);  // ";" beside a decimal comma
    EXPECT_NE(opened.window.savedBytes->find("\r\n0,5;"), std::string::npos);
    EXPECT_EQ(calc::seriesChartInput(shown, fontPixels).separator, U',');
    EXPECT_TRUE(opened.window.errors.empty());

    // The next Berechnen takes the separator now in force.
    opened.window.fields["EBis"] = "1.5";
    // EVon stays as it is, since 0 reads the same under either separator; 1,5 and 0,5 had to be
    // typed anew.
    opened.window.fields["ESchritt"] = "0.5";
    opened.handlers.press("BBerechnen");
    opened.handlers.press("BSpeichern");
    EXPECT_EQ(opened.window.shown.back().separator, U'.');
    EXPECT_NE(opened.window.savedBytes->find("\r\n0.5,"), std::string::npos);
}

TEST(SeriesHandlers, ARefusedClipboardShowsTheErrorBox) {
    Opened opened;
    opened.handlers.press("BBerechnen");
    opened.window.clipboardTakes = false;
    // The expected list has exactly one entry, so the refusal must be reported once and not
    // repeated.
    opened.handlers.copyInTable();
    EXPECT_EQ(opened.window.errors,
              std::vector<std::string>{"Die Tabelle konnte nicht in die Zwischenablage kopiert werden."});
}

TEST(SeriesHandlers, SavingSaysOnlyWhenTheFileCouldNotBeWritten) {
    struct Case {
        SaveResult result;
        std::vector<std::string> errors;
    };
    // Only the failed save speaks, and its message names the path that came back with the result.
    // Cancelling is the user's own decision and stays silent.
    const Case cases[] = {
        {{SaveResult::cancelled, ""}, {}},
        {{SaveResult::saved, "Werteverlauf.csv"}, {}},
        {{SaveResult::failed, "C:\\Daten\\Werteverlauf.csv"},
         {"Die Datei „C:\\Daten\\Werteverlauf.csv“ konnte nicht gespeichert werden. Ist sie in einem anderen "
          "Programm geöffnet oder schreibgeschützt?"}},
    };
    // A new window for each case, because the fake collects its errors and an earlier message
    // would count again.
    for (const Case& c : cases) {
        Opened opened;
        opened.handlers.press("BBerechnen");
        opened.window.saveResult = c.result;
        opened.handlers.press("BSpeichern");
        // The bytes are the same for all three results: the handlers hand over the finished file
        // before they learn whether it was written.
        EXPECT_EQ(opened.window.savedBytes, calc::seriesCsv(opened.handlers.series(), calc::ByteOrderMark::with));
        EXPECT_EQ(opened.window.errors, c.errors) << c.result.path;
        EXPECT_TRUE(opened.buttonsEnabled());
    }
}

TEST(SeriesHandlers, CopyAndSaveNeedRows) {
    Opened opened;
    // The fake passes the presses on although both buttons are greyed, so the handlers themselves
    // must check for rows.
    for (const char* button : {"BKopieren", "BSpeichern"}) opened.handlers.press(button);
    opened.handlers.copyInTable();
    EXPECT_FALSE(opened.window.clipboard);
    EXPECT_FALSE(opened.window.savedBytes);
    EXPECT_FALSE(opened.window.enabled.at("BKopieren"));
    EXPECT_FALSE(opened.window.enabled.at("BSpeichern"));
    opened.handlers.press("BBerechnen");
    EXPECT_TRUE(opened.buttonsEnabled());
}

// A notice or a failure leaves the table, the chart and the buttons as they
// were, before the first rows and after them.
TEST(SeriesHandlers, ANoticeOrAFailureLeavesWhatTheWindowShows) {
    struct Case {
        const char* field;
        const char* text;
        std::vector<std::string> notices, errors;
    };
    // The first two are refusals and come as notices, the last two are failures and come as
    // errors. 1e5000 lies beyond even the range of Extended and is reported as an invalid number,
    // not as an overflow.
    const Case cases[] = {
        {"ESchritt", "0", {"„Schrittweite“ muss größer als 0 sein."}, {}},
        {"EBis", "-1", {"„Von“ darf nicht größer als „Bis“ sein."}, {}},
        {"EVon", "abc", {}, {"'abc' ist kein gültiger Gleitkommawert."}},
        {"EBis", "1e5000", {}, {"'1e5000' ist kein gültiger Gleitkommawert."}},
    };
    for (const bool rowsFirst : {false, true}) {
        for (const Case& c : cases) {
            Opened opened;
            if (rowsFirst) opened.handlers.press("BBerechnen");
            // Taken before the bad text goes in, so the checks below compare with the state just
            // before the second press. Without rows that is an empty table and greyed buttons,
            // with rows four rows and enabled ones.
            const std::size_t shown = opened.window.shown.size();
            const auto enabled = opened.window.enabled;
            const std::size_t rows = opened.handlers.series().rows.size();
            opened.window.fields[c.field] = c.text;
            opened.handlers.press("BBerechnen");
            // The errors end in a full stop that the text of the rtl::Failure itself does not
            // have.
            EXPECT_EQ(opened.window.notices, c.notices) << c.field << c.text;
            EXPECT_EQ(opened.window.errors, c.errors) << c.field << c.text;
            EXPECT_EQ(opened.window.shown.size(), shown) << c.field << c.text;
            EXPECT_EQ(opened.window.enabled, enabled) << c.field << c.text;
            EXPECT_EQ(opened.handlers.series().rows.size(), rows) << c.field << c.text;
        }
    }
}

TEST(SeriesHandlers, EnterCalculatesAndCtrlCInTheTableCopies) {
    Opened opened;
    opened.handlers.enterInField();
    // Enter does the work of BBerechnen: 0, 0,5, 1 and 1,5 make four rows.
    ASSERT_EQ(opened.window.shown.back().rows.size(), 4u);
    EXPECT_FALSE(opened.window.clipboard);
    opened.handlers.copyInTable();
    EXPECT_EQ(opened.window.clipboard, calc::seriesTabText(opened.handlers.series()));
    EXPECT_FALSE(opened.window.savedBytes);
    opened.handlers.press("Button4");  // no such button
    EXPECT_TRUE(opened.window.errors.empty() && opened.window.notices.empty());
}

}  // namespace

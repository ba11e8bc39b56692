// The Kampftabelle's behaviour on every toolkit: its buttons, keys, header
// clicks, a dropped file and its opening, driven on a fake window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/battle_handlers.h"
#include "calc/battle_table.h"
#include "calc/series_table.h"
#include "fake_battle_window.h"
#include "form/battle_file.h"
#include "form/series_file.h"

namespace {

using calc::OpenResult;
using calc::SaveResult;
using test::FakeBattleWindow;

// Three enemies; ATK, Waffe and the rest come from the window's fields.
constexpr const char* enemies = "Name;DEF;HP\r\nAlraune;5;100\r\nBiest;0;10\r\nChimäre;50;30\r\n";
// The index of HP in the header of enemies. Its cells 100, 10 and 30 are in neither ascending nor
// descending order, so a sort by this column moves rows whichever way it goes.
constexpr std::size_t hpColumn = 2;

// Takes the first cell of each row, in the order shown, which is enough to tell the three enemies
// apart.
std::vector<std::string> names(const FakeBattleWindow::Shown& shown) {
    std::vector<std::string> first;
    for (const auto& row : shown.rows) first.push_back(row.at(0));
    return first;
}

// The rows computeBattleTable gives for that input with the window's fields.
calc::BattleTable expected(const FakeBattleWindow& window, std::string_view input) {
    // The field texts and the tick are read at the time of the call, so a test has to change them
    // before asking for the expected table.
    calc::Matchup defaults;
    for (calc::Field field : calc::inputFields) defaults.text(field) = window.text(calc::fieldName(field));
    defaults.elementResistanceTicked = window.ticked;
    return calc::computeBattleTable(input, defaults, window.separator);
}

// The identity permutation, which is the order of the rows as read.
std::vector<std::size_t> inputOrder(std::size_t rows) {
    std::vector<std::size_t> order(rows);
    for (std::size_t i = 0; i < rows; ++i) order[i] = i;
    return order;
}

// A window with ATK 60 and Waffe 20 typed and the enemies pasted.
struct Pasted {
    // The window is declared before the handlers because members are initialised in that order and
    // the handlers are built on the window.
    FakeBattleWindow window;
    calc::BattleHandlers handlers{window};
    // The fields are filled before the paste because the paste computes at once. Afterwards
    // shown[0] is the empty table from start() and shown[1] the pasted one, and tests index them
    // so.
    Pasted() {
        handlers.start();
        window.fields["EATK"] = "60";
        window.fields["EWaffe"] = "20";
        window.clipboard = enemies;
        handlers.press("BEinfuegen");
    }
};

TEST(BattleHandlers, OpensWithoutATableAndTheButtonsThatNeedOneGreyed) {
    FakeBattleWindow window;
    calc::BattleHandlers handlers(window);
    handlers.start();
    ASSERT_EQ(window.shown.size(), 1u);
    EXPECT_TRUE(window.shown[0].rows.empty());
    // The whole map is compared, so a further button being switched, or one of these three not
    // being reported, fails as well.
    EXPECT_EQ(window.enabled,
              (std::map<std::string, bool, std::less<>>{{"BBerechnen", false}, {"BKopieren", false}, {"BSpeichern", false}}));
    // A greyed button is pressed all the same, as are the keys and the header: the handlers
    // themselves have to ignore them, which the unchanged count of one shown table and the
    // untouched clipboard and file prove.
    for (const char* greyed : {"BBerechnen", "BKopieren", "BSpeichern"}) handlers.press(greyed);
    handlers.copyInTable();
    handlers.headerClicked(0);
    EXPECT_EQ(window.shown.size(), 1u);
    EXPECT_FALSE(window.clipboard);
    EXPECT_FALSE(window.savedBytes);
}

TEST(BattleHandlers, PastingOrOpeningComputesAtOnceAsTheTableComputesIt) {
    struct Case {
        // A plain function pointer suffices because the lambdas capture nothing; what they act on
        // comes in as arguments.
        const char* name;
        void (*bring)(FakeBattleWindow&, calc::BattleHandlers&);
    };
    const Case cases[] = {
        {"Einfügen", [](FakeBattleWindow& w, calc::BattleHandlers& h) { w.clipboard = enemies; h.press("BEinfuegen"); }},
        {"Ctrl+V", [](FakeBattleWindow& w, calc::BattleHandlers& h) { w.clipboard = enemies; h.pasteInTable(); }},
        {"Öffnen", [](FakeBattleWindow& w, calc::BattleHandlers& h) {
             w.toOpen = {OpenResult::read, "/tmp/gegner.csv", enemies};
             h.press("BOeffnen");
         }},
        {"dropped", [](FakeBattleWindow&, calc::BattleHandlers& h) {
             h.openFile({OpenResult::read, "gegner.csv", enemies});
         }},
    };
    for (const Case& c : cases) {
        FakeBattleWindow window;
        calc::BattleHandlers handlers(window);
        handlers.start();
        // Typed after start() and before the table is brought in, so that the very first
        // computation has to see it.
        window.fields["EATK"] = "60";
        c.bring(window, handlers);
        const calc::BattleTable table = expected(window, enemies);
        // Two tables are the empty one from start() and exactly one for the action. The check
        // stops the test on failure because shown[1] is read next.
        ASSERT_EQ(window.shown.size(), 2u) << c.name;
        EXPECT_EQ(window.shown[1].header, calc::battleHeader(table)) << c.name;
        ASSERT_EQ(window.shown[1].rows.size(), 3u) << c.name;
        for (std::size_t r = 0; r < 3; ++r) EXPECT_EQ(window.shown[1].rows[r], calc::battleCells(table, table.rows[r])) << c.name;
        EXPECT_TRUE(window.enabled.at("BBerechnen") && window.enabled.at("BKopieren") && window.enabled.at("BSpeichern"))
            << c.name;
        EXPECT_TRUE(window.notices.empty() && window.errors.empty()) << c.name;
    }
}

TEST(BattleHandlers, WhatCannotBeReadGetsOneMessageAndTheRowsShownStay) {
    struct Case {
        const char* name;
        void (*bring)(FakeBattleWindow&, calc::BattleHandlers&);
        // The complete lists expected, so an empty one demands that no box of that sort appears.
        std::vector<std::string> notices, errors;
    };
    const Case cases[] = {
        {"an empty clipboard", [](FakeBattleWindow& w, calc::BattleHandlers& h) { w.clipboard = ""; h.press("BEinfuegen"); },
         {form::battle::emptyClipboardNotice}, {}},
        {"no text on it", [](FakeBattleWindow& w, calc::BattleHandlers& h) { w.clipboard.reset(); h.pasteInTable(); },
         {form::battle::emptyClipboardNotice}, {}},
        {"no field among the columns", [](FakeBattleWindow& w, calc::BattleHandlers& h) {
             w.clipboard = "Name;Ort\r\nBiest;Wald\r\n";
             h.press("BEinfuegen");
         },
         {calc::tableNotice({calc::TableRefusal::Kind::noField, 0, {}, 0})}, {}},
        {"a file that cannot be read", [](FakeBattleWindow& w, calc::BattleHandlers& h) {
             w.toOpen = {OpenResult::failed, "C:\\Spiele\\gegner.csv", {}};
             h.press("BOeffnen");
         },
         {}, {form::battle::openFailure("C:\\Spiele\\gegner.csv")}},
        {"a dropped file that cannot be read", [](FakeBattleWindow&, calc::BattleHandlers& h) {
             h.openFile({OpenResult::failed, "/home/a/weg.csv", {}});
         },
         {}, {form::battle::openFailure("/home/a/weg.csv")}},
        {"the dialog cancelled", [](FakeBattleWindow& w, calc::BattleHandlers& h) {
             w.toOpen = {OpenResult::cancelled, {}, {}};
             h.press("BOeffnen");
         },
         {}, {}},
    };
    for (const Case& c : cases) {
        Pasted pasted;
        // Counted after the paste and before the action, so that an unchanged count means nothing
        // was shown again.
        const std::size_t shown = pasted.window.shown.size();
        c.bring(pasted.window, pasted.handlers);
        EXPECT_EQ(pasted.window.notices, c.notices) << c.name;
        EXPECT_EQ(pasted.window.errors, c.errors) << c.name;
        EXPECT_EQ(pasted.window.shown.size(), shown) << c.name;
        // The table held by the handlers is checked apart from the one shown, since an action
        // could clear the first and leave the second standing.
        EXPECT_EQ(pasted.handlers.table().rows.size(), 3u) << c.name;
        // Berechnen still computes the table shown.
        pasted.handlers.press("BBerechnen");
        EXPECT_EQ(names(pasted.window.shown.back()), (std::vector<std::string>{"Alraune", "Biest", "Chimäre"})) << c.name;
    }
}

TEST(BattleHandlers, BerechnenComputesTheSameTableAgainWithTheFieldsAsTheyAreNow) {
    Pasted pasted;
    pasted.window.fields["EATK"] = "500";
    pasted.window.ticked = true;
    // Enter in a field is used here in place of the button; it has to compute with the ATK and the
    // tick set just before.
    pasted.handlers.enterInField();
    const calc::BattleTable table = expected(pasted.window, enemies);
    ASSERT_EQ(pasted.window.shown.back().rows.size(), 3u);
    EXPECT_EQ(pasted.window.shown.back().rows[0], calc::battleCells(table, table.rows[0]));
    EXPECT_NE(pasted.window.shown.back().rows[0], pasted.window.shown[1].rows[0]);  // ATK 500 hits harder than 60
}

TEST(BattleHandlers, AHeaderClickSortsASecondReversesAnotherColumnStartsAscending) {
    Pasted pasted;
    struct Click {
        std::size_t column;
        calc::SortKey sorted;
        std::vector<std::string> names;
    };
    // The clicks run one after another on the same window, so each row relies on the sort the one
    // before left. The third click on HP returns to ascending, and the last leaves the names
    // descending for the checks after the loop.
    const Click clicks[] = {
        {hpColumn, {hpColumn, false}, {"Biest", "Chimäre", "Alraune"}},
        {hpColumn, {hpColumn, true}, {"Alraune", "Chimäre", "Biest"}},
        {hpColumn, {hpColumn, false}, {"Biest", "Chimäre", "Alraune"}},
        {0, {0, false}, {"Alraune", "Biest", "Chimäre"}},
        {0, {0, true}, {"Chimäre", "Biest", "Alraune"}},
    };
    for (const Click& click : clicks) {
        pasted.handlers.headerClicked(click.column);
        EXPECT_EQ(pasted.window.shown.back().sorted, click.sorted) << click.column;
        EXPECT_EQ(names(pasted.window.shown.back()), click.names) << click.column;
    }
    // Computed again the rows keep their sort; a table pasted anew comes as read.
    pasted.handlers.press("BBerechnen");
    EXPECT_EQ(names(pasted.window.shown.back()), (std::vector<std::string>{"Chimäre", "Biest", "Alraune"}));
    pasted.handlers.press("BEinfuegen");
    // The rows as read happen to be in alphabetical order too, so the names alone could not tell
    // an unsorted table from one sorted by name. The empty sort key does.
    EXPECT_EQ(pasted.window.shown.back().sorted, std::nullopt);
    EXPECT_EQ(names(pasted.window.shown.back()), (std::vector<std::string>{"Alraune", "Biest", "Chimäre"}));
    // A column beyond the table is no column.
    const std::size_t shown = pasted.window.shown.size();
    // The column count is one past the last valid index, the smallest column that has to be
    // ignored.
    pasted.handlers.headerClicked(calc::battleColumnCount(pasted.handlers.table()));
    EXPECT_EQ(pasted.window.shown.size(), shown);
}

TEST(BattleHandlers, KopierenAndSpeichernWriteTheRowsAsShown) {
    Pasted pasted;
    // Sorted first, because in the order read the copy would look the same whether or not it
    // followed the rows shown.
    pasted.handlers.headerClicked(hpColumn);
    const calc::BattleTable table = expected(pasted.window, enemies);
    // Input row numbers in the order shown: HP 10 is row 1, HP 30 row 2 and HP 100 row 0.
    const std::vector<std::size_t> byHp = {1, 2, 0};
    ASSERT_EQ(pasted.handlers.order(), byHp);

    pasted.handlers.copyInTable();
    EXPECT_EQ(pasted.window.clipboard, calc::battleTabText(table, byHp));
    // Proves that the sort changes the text at all, without which the check above would say
    // little.
    EXPECT_NE(pasted.window.clipboard, calc::battleTabText(table, inputOrder(3)));
    pasted.handlers.press("BSpeichern");
    EXPECT_EQ(pasted.window.savedBytes, calc::battleCsv(table, byHp, calc::ByteOrderMark::with));
    EXPECT_TRUE(pasted.window.errors.empty());
}

TEST(BattleHandlers, ARefusedClipboardOrSaveGetsItsBoxACancelledSaveNone) {
    struct Case {
        const char* button;
        // Whether the fake clipboard accepts a text; the save cases leave it true so that an error
        // can come from the save alone.
        bool clipboardTakes;
        SaveResult save;
        std::vector<std::string> errors;
    };
    const Case cases[] = {
        {"BKopieren", false, {}, {"Die Tabelle konnte nicht in die Zwischenablage kopiert werden."}},
        {"BSpeichern", true, {SaveResult::failed, "/nur/lesen.csv"}, {form::series::saveFailure("/nur/lesen.csv")}},
        {"BSpeichern", true, {SaveResult::cancelled, {}}, {}},
    };
    for (const Case& c : cases) {
        Pasted pasted;
        // Set after Pasted has been built, so that the paste in its constructor still runs under
        // the ordinary settings.
        pasted.window.clipboardTakes = c.clipboardTakes;
        pasted.window.saveResult = c.save;
        pasted.handlers.press(c.button);
        // The cancelled save has an empty list here, which tells it from the failed one: same
        // button, no box.
        EXPECT_EQ(pasted.window.errors, c.errors) << c.button;
        EXPECT_EQ(pasted.handlers.table().rows.size(), 3u) << c.button;
    }
}

}  // namespace

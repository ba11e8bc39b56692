// The Kreuztabelle's behaviour on every toolkit: its opening, buttons, keys,
// choices and colours, driven on a fake window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/grid_colours.h"
#include "calc/grid_handlers.h"
#include "fake_grid_window.h"
#include "form/grid_window.h"

namespace {

using calc::Field;
using calc::SaveResult;
using test::FakeGridWindow;
using Enabled = std::map<std::string, bool, std::less<>>;

// A window opened with ATK 100 and 120 down the rows against DEF 0, 150 and
// 300 along the columns (Waffe 30, HP 500, Dex and Agi 50), the separator a
// comma.
struct Opened {
    // Declared before the handlers, which are constructed from it: members are initialised in the
    // order of their declaration.
    FakeGridWindow window;
    calc::GridHandlers handlers{window};
    Opened() {
        // Runs before the fields are filled, as it would in a real window, and shows the empty
        // grid. Tests that count shown grids therefore start from one, not zero.
        handlers.start();
        window.fields["EWaffe"] = "30";
        window.fields["EHP"] = "500";
        window.fields["EDex"] = "50";
        window.fields["EAgi"] = "50";
        window.fields["EZeilenVon"] = "100";
        window.fields["EZeilenBis"] = "120";
        window.fields["EZeilenSchritt"] = "20";
        window.fields["ESpaltenVon"] = "0";
        window.fields["ESpaltenBis"] = "300";
        window.fields["ESpaltenSchritt"] = "150";
    }
    const calc::Grid& lastShown() const { return window.shown.back().grid; }
};

// What the window's fields ask for, built here from the fields themselves.
calc::Grid expectedGrid(const FakeGridWindow& window, Field rowField, Field columnField, Field result) {
    // Builds the inputs without going through the handlers, so a field wired to the wrong input
    // shows up as a difference. The arithmetic is computeGrid's on both sides, so a wrong formula
    // would not. The axes and the result are passed in rather than read from the window's choices.
    calc::GridInputs inputs = calc::startingGridInputs(window.separator);
    // Goes through the same names the window's fields have; a field missing from the window reads
    // as empty text.
    for (Field field : calc::inputFields) inputs.matchup.text(field) = window.text(calc::fieldName(field));
    inputs.matchup.elementResistanceTicked = window.ticked;
    inputs.rowField = rowField;
    inputs.columnField = columnField;
    inputs.result = result;
    inputs.rows = {window.text("EZeilenVon"), window.text("EZeilenBis"), window.text("EZeilenSchritt")};
    inputs.columns = {window.text("ESpaltenVon"), window.text("ESpaltenBis"), window.text("ESpaltenSchritt")};
    return calc::computeGrid(inputs);
}

void expectSameGrid(const calc::Grid& shown, const calc::Grid& expected) {
    // The tab text covers the grid as it is copied; the result and the hints are compared on their
    // own below.
    EXPECT_EQ(calc::gridTabText(shown), calc::gridTabText(expected));
    EXPECT_EQ(shown.result, expected.result);
    // Checked before the loop, which indexes both grids by the same position. A failure here
    // leaves this helper but not the test that called it.
    ASSERT_EQ(shown.cells.size(), expected.cells.size());
    for (std::size_t i = 0; i < shown.cells.size(); ++i) EXPECT_EQ(shown.cells[i].hint, expected.cells[i].hint) << i;
}

// start alone has to bring the window into a complete state: every drop-down chosen, one grid
// shown and both buttons set.
TEST(GridHandlers, OpensAtTheStartingChoicesWithAnEmptyGridAndGreyedButtons) {
    FakeGridWindow window;
    calc::GridHandlers handlers(window);
    handlers.start();
    // at throws if the handlers left a drop-down without a choice.
    for (const auto& dropDown : form::grid::dropDowns) EXPECT_EQ(window.chosen.at(dropDown.control), dropDown.starting);
    ASSERT_EQ(window.shown.size(), 1u);
    EXPECT_EQ(calc::gridCorner(window.shown[0].grid), "ATK \\ DEF");
    EXPECT_EQ(window.shown[0].grid.rowCount(), 0u);
    EXPECT_TRUE(window.shown[0].colours.cells.empty());
    // The maps are compared whole, so enabling or greying another button would fail too.
    EXPECT_EQ(window.enabled, (Enabled{{"BKopieren", false}, {"BSpeichern", false}}));

    // Greyed, they do nothing.
    handlers.press("BKopieren");
    // Pressed through the handlers directly, as a key could do: they have to check for themselves
    // that there is a grid, not rely on the greyed button.
    handlers.press("BSpeichern");
    EXPECT_FALSE(window.clipboard);
    EXPECT_FALSE(window.savedBytes);
}

// Before the first computed grid a changed choice shows a new empty grid with the new corner.
// Afterwards the choices may differ from the grid on show, which keeps the fields it was computed
// for until the next one is computed.
TEST(GridHandlers, TheEmptyGridsCornerFollowsTheChoicesUntilTheFirstGrid) {
    Opened opened;
    // An index into the choices; the same one serves the row and the column drop-down.
    const std::size_t eva = form::grid::fieldChoice("EEVA");
    opened.window.chosen["DDZeilen"] = eva;
    opened.handlers.choiceChanged();
    EXPECT_EQ(calc::gridCorner(opened.lastShown()), "Ausweichrate (EVA) \\ DEF");
    opened.window.chosen["DDZeilen"] = form::grid::startingRowChoice;
    opened.handlers.choiceChanged();
    opened.handlers.press("BBerechnen");
    // Counted after the grid is computed, so that an extra showing caused by the next change would
    // be noticed.
    const std::size_t shown = opened.window.shown.size();
    opened.window.chosen["DDSpalten"] = eva;
    opened.handlers.choiceChanged();
    EXPECT_EQ(opened.window.shown.size(), shown);  // the grid stays, with its fields
    EXPECT_EQ(opened.handlers.grid().columnField, Field::EDEF);
}

// Both ways of starting a calculation lead to the same grid, and each case also varies the tick,
// the colour mode or the result. The button and the Enter key have to agree on everything that
// follows: grid, colours, enabled buttons and silence.
TEST(GridHandlers, BerechnenAndEnterComputeWhatTheFieldsAndChoicesAskForWithItsColours) {
    struct Case {
        const char* name;
        bool enter, ticked, forced;
        std::size_t result;  // into form::grid::resultChoices
    };
    const Case cases[] = {
        {"Berechnen", false, false, false, 0},
        {"Enter, ticked, hit probability", true, true, false, 6},
        {"forced colours", false, false, true, 1},
    };
    for (const Case& c : cases) {
        Opened opened;
        opened.window.ticked = c.ticked;
        opened.window.forced = c.forced;
        opened.window.chosen["DDErgebnis"] = c.result;
        if (c.enter) {
            opened.handlers.enterInField();
        } else {
            opened.handlers.press("BBerechnen");
        }
        // The index chosen in the drop-down is used directly in calc::seriesColumns, so the two
        // lists have to stay in the same order.
        const calc::Grid expected =
            expectedGrid(opened.window, Field::EATK, Field::EDEF, calc::seriesColumns[c.result]);
        // One grid from the opening and one from the calculation; a second showing for one press
        // would fail.
        ASSERT_EQ(opened.window.shown.size(), 2u) << c.name;
        expectSameGrid(opened.lastShown(), expected);
        EXPECT_EQ(opened.lastShown().rowCount(), 2u) << c.name;
        EXPECT_EQ(opened.lastShown().columnCount(), 3u) << c.name;
        const form::heat::HeatMap& colours = opened.window.shown.back().colours;
        // Two rows by three columns give one colour entry for each cell. With forced colours the
        // entries are still there but unpainted, and the legend has no bands.
        ASSERT_EQ(colours.cells.size(), 6u) << c.name;
        EXPECT_EQ(colours.cells[0].painted, !c.forced) << c.name;
        EXPECT_EQ(colours.legend.bands.empty(), c.forced) << c.name;
        EXPECT_EQ(opened.window.enabled, (Enabled{{"BKopieren", true}, {"BSpeichern", true}})) << c.name;
        EXPECT_TRUE(opened.window.notices.empty() && opened.window.errors.empty()) << c.name;
    }
}

// Each case spoils one field of an otherwise good window. For the row limit, 100 to 10000 in steps
// of 20 would be (10000 - 100) / 20 + 1 = 496 rows, over the 100 allowed. A broken rule of the
// grid is a notice, and a text that is no number is an error.
TEST(GridHandlers, ANoticeOrAFailureLeavesTheGridAndTheButtonsAsTheyWere) {
    struct Case {
        const char* field;
        const char* text;
        const char* notice;
        const char* error;
    };
    const Case cases[] = {
        {"ESpaltenSchritt", "0", "„Schrittweite“ der Spalten muss größer als 0 sein.", nullptr},
        {"EZeilenBis", "10000", "Es sind höchstens 100 Zeilen möglich. Bitte die Schrittweite der Zeilen "
                                "vergrößern oder den Abstand zwischen „Von“ und „Bis“ der Zeilen verkleinern.",
         nullptr},
        {"EZeilenVon", "abc", nullptr, "'abc' ist kein gültiger Gleitkommawert."},
    };
    // Run both ways, because leaving things as they were means an empty grid with greyed buttons
    // in one case and a computed grid with enabled ones in the other.
    for (const bool computedBefore : {false, true}) {
        for (const Case& c : cases) {
            Opened opened;
            if (computedBefore) opened.handlers.press("BBerechnen");
            // The count and the button states are taken before the field is spoilt, as the state
            // to compare with.
            const std::size_t shown = opened.window.shown.size();
            const Enabled enabled = opened.window.enabled;
            opened.window.fields[c.field] = c.text;
            opened.handlers.press("BBerechnen");
            // Turns a null into an empty list, so each case checks that its one message came and
            // that the other kind stayed silent.
            const auto only = [](const char* text) {
                return text ? std::vector<std::string>{text} : std::vector<std::string>{};
            };
            EXPECT_EQ(opened.window.notices, only(c.notice)) << c.field;
            EXPECT_EQ(opened.window.errors, only(c.error)) << c.field;
            EXPECT_EQ(opened.window.shown.size(), shown) << c.field;
            EXPECT_EQ(opened.window.enabled, enabled) << c.field;
            EXPECT_EQ(opened.handlers.grid().rowCount(), computedBefore ? 2u : 0u) << c.field;
        }
    }
    // The same field on both axes is a notice too.
    Opened same;
    // The rows still have their starting choice, so giving its index to the columns puts one field
    // on both axes.
    same.window.chosen["DDSpalten"] = form::grid::startingRowChoice;
    same.handlers.press("BBerechnen");
    ASSERT_EQ(same.window.notices.size(), 1u);
    EXPECT_EQ(same.window.notices[0], calc::gridNotice({calc::GridRefusal::Kind::sameField}));
}

TEST(GridHandlers, KopierenAndSpeichernHandOnTheGridWithTheSeparatorItWasComputedWith) {
    Opened opened;
    opened.handlers.press("BBerechnen");
    // Both texts are taken before the separator changes, so they show the grid as it was computed.
    const std::string tab = calc::gridTabText(opened.handlers.grid());
    const std::string csv = calc::gridCsv(opened.handlers.grid(), calc::ByteOrderMark::with);
    // Makes sure that the texts have real content, since the later comparisons would also hold for
    // two empty ones.
    ASSERT_NE(tab.find("ATK \\ DEF\t0\t150\t300\r\n"), std::string::npos);
    ASSERT_NE(csv.find("ATK \\ DEF;0;150;300\r\n"), std::string::npos);

    // The window now answers with a full stop. Had the handlers asked it again while copying or
    // saving, the texts would differ from those taken above.
    opened.window.separator = U'.';
    opened.handlers.copyInTable();
    EXPECT_EQ(opened.window.clipboard, tab);
    // Emptied so that the button has to fill it again and cannot pass on what copyInTable left.
    opened.window.clipboard.reset();
    opened.handlers.press("BKopieren");
    EXPECT_EQ(opened.window.clipboard, tab);
    opened.handlers.press("BSpeichern");
    EXPECT_EQ(opened.window.savedBytes, csv);
    EXPECT_TRUE(opened.window.errors.empty());
}

// The clipboard's failure text gets its full stop on the way to the box, while the save's text
// comes ready from saveFailure with the path in it. Cancelling is the user's own choice and stays
// silent. In all cases the grid remains, so both buttons stay enabled for another try.
TEST(GridHandlers, ARefusedClipboardOrSaveShowsItsBoxACancelledSaveNothing) {
    struct Case {
        const char* button;
        bool clipboardTakes;
        SaveResult save;
        std::vector<std::string> errors;
    };
    const Case cases[] = {
        {"BKopieren", false, {}, {std::string(calc::clipboardFailure) + "."}},
        {"BSpeichern", true, {SaveResult::failed, "C:\\Daten\\Kreuztabelle.csv"},
         {form::grid::saveFailure("C:\\Daten\\Kreuztabelle.csv")}},
        {"BSpeichern", true, {SaveResult::cancelled, ""}, {}},
    };
    for (const Case& c : cases) {
        Opened opened;
        opened.handlers.press("BBerechnen");
        opened.window.clipboardTakes = c.clipboardTakes;
        opened.window.saveResult = c.save;
        opened.handlers.press(c.button);
        EXPECT_EQ(opened.window.errors, c.errors) << c.button;
        EXPECT_EQ(opened.window.enabled, (Enabled{{"BKopieren", true}, {"BSpeichern", true}})) << c.button;
    }
}

// Nothing is computed anew: the handlers show the grid they hold, with colours made for the mode
// the window reports now.
TEST(GridHandlers, AChangeOfTheSystemsColoursShowsTheSameGridPaintedForTheNewMode) {
    Opened opened;
    opened.handlers.press("BBerechnen");
    // The starting point has to be painted, or the first switch to forced colours would prove
    // nothing.
    ASSERT_TRUE(opened.window.shown.back().colours.cells.at(0).painted);
    // Forced first and then back, so the paint has to return as well as disappear.
    for (const bool forced : {true, false}) {
        opened.window.forced = forced;
        opened.window.separator = U'.';  // the grid keeps its own
        opened.handlers.coloursChanged();
        const auto& shown = opened.window.shown.back();
        EXPECT_EQ(calc::gridTabText(shown.grid), calc::gridTabText(opened.handlers.grid()));
        EXPECT_EQ(shown.grid.separator, U',');
        for (const auto& cell : shown.colours.cells) EXPECT_EQ(cell.painted, !forced);
    }
}

}  // namespace

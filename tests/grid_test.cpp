// The Kreuztabelle's grid: every cell what the main window's two presses
// show with the row's and the column's values typed in, the headers as the
// fields show them, the refusals, and the texts handed on.
#include "calc/grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calc/row_decimal.h"
#include "calc_case.h"
#include "two_presses.h"

namespace {

using namespace test;
using calc::GridAxis;
using calc::GridRange;

// Builds on startingGridInputs, so a field missing from typed keeps its starting text. A case
// therefore lists just the fields that differ from the start.
calc::GridInputs inputsFor(const FieldTexts& typed, bool ticked, Field rowField, GridRange rows, Field columnField,
                           GridRange columns, Field result, rtl::Separator separator) {
    calc::GridInputs inputs = calc::startingGridInputs(separator);
    for (auto [field, text] : typed) inputs.matchup.text(field) = text;
    inputs.matchup.elementResistanceTicked = ticked;
    inputs.rowField = rowField;
    inputs.columnField = columnField;
    inputs.rows = rows;
    inputs.columns = columns;
    inputs.result = result;
    return inputs;
}

// ---- Every cell is what the presses show ----

struct PinnedCell {
    // Both indices count from 0 in the grid's own order, so {4, 4} in a five by five grid is its
    // last cell.
    std::size_t row, column;
    // A literal expectation beside the computed ones: the loop over the cells compares two
    // calculations with each other, which would agree even if both were wrong in the same way.
    const char* text;
    const char* hint;
};

// One grid to compute and what its edges must read. The ranges are spelled with the case's own
// separator, as "2,5" or "5.25", because the same separator is used to read them back.
struct GridCase {
    const char* name;
    FieldTexts typed;  // on top of the starting texts
    bool ticked;
    Field rowField;
    GridRange rows;
    Field columnField;
    GridRange columns;
    Field result;
    // The headers after the fields' limits, which can repeat. ATK from 990 to 1010 in steps of 5
    // gives 990, 995, 1000, 1005 and 1010, shown as 990, 995, 999, 999, 999: still five rows, none
    // merged.
    std::vector<const char*> rowHeaders, columnHeaders;
    PinnedCell pinned;
    // Last and with a default, so a case that ends at its pinned cell reads and writes decimal
    // commas.
    rtl::Separator separator = U',';
};

constexpr const char* agility = calc::agilityNotice;

// The ranges run across limits and through zero. The element axis steps -150, -50, 50, 150, 250
// and is headed -100, -50, 50, 150, 200; the hit rate's 150 is headed 100. The pinned cells cover
// a plain number, the agility notice, a number that still carries a hint, and an empty text whose
// hint tells why.
const GridCase gridCases[] = {
    {"AttackAndDefenceBeyondTheirLimits",
     {{Field::EWaffe, "30"}, {Field::EHP, "500"}, {Field::EDex, "50"}, {Field::EAgi, "50"}},
     false, Field::EATK, {"990", "1010", "5"}, Field::EDEF, {"0", "4000", "1000"}, Field::ESchlaege,
     {"990", "995", "999", "999", "999"}, {"0", "999", "999", "999", "999"}, {4, 4, "1", ""}},
    {"DexterityThroughZeroAgainstAgilityBeyondItsLimit", {}, false,
     Field::EDex, {"-5", "10", "2,5"}, Field::EAgi, {"0", "1100", "275"}, Field::ETrefferwahrscheinlichkeit,
     {"-5", "-2,5", "0", "2,5", "5", "7,5", "10"}, {"0", "275", "550", "825", "999"},
     {6, 4, "Unbesiegbar!", agility}},
    {"ElementAgainstNegativeWeaponTickedWithAFullStop",
     {{Field::EATK, "120"}, {Field::EDEF, "100"}, {Field::EHP, "500"}}, true,
     Field::EElement, {"-150", "250", "100"}, Field::EWaffe, {"-10.5", "10.5", "5.25"}, Field::ESchadenEle,
     {"-100", "-50", "50", "150", "200"}, {"-10.5", "-5.25", "0", "5.25", "10.5"},
     {0, 0, "-119", "Ungültige Gleitkommaoperation."}, U'.'},
    {"HitPointsThroughZeroAgainstEvasionWithUnreadableDexterity",
     {{Field::EATK, "100"}, {Field::EDex, "abc"}}, false,
     Field::EHP, {"-2", "2", "1"}, Field::EEVA, {"-50", "150", "50"}, Field::ESchlaege,
     {"-2", "-1", "0", "1", "2"}, {"-50", "0", "50", "100", "150"},
     {0, 0, "", "'abc' ist kein gültiger Gleitkommawert."}},
    {"HitRateAgainstDefenceLowestDamage",
     {{Field::EATK, "120"}, {Field::EWaffe, "30"}, {Field::EHP, "500"}, {Field::EDex, "50"}, {Field::EAgi, "50"}},
     false, Field::EHitrate, {"0", "150", "50"}, Field::EDEF, {"0", "500", "125"}, Field::ENSchaden,
     {"0", "50", "100", "100"}, {"0", "125", "250", "375", "500"}, {0, 0, "480", ""}},
};

class GridCells : public testing::TestWithParam<GridCase> {};

// Recomputes each cell the long way: the two stepped values are typed into a copy of the inputs,
// both buttons are pressed, and the result field is read as the window would show it. Text, value
// and hint must all agree with the grid.
TEST_P(GridCells, EveryCellIsWhatThePressesShow) {
    const GridCase& c = GetParam();
    const calc::GridInputs inputs =
        inputsFor(c.typed, c.ticked, c.rowField, c.rows, c.columnField, c.columns, c.result, c.separator);
    const calc::Grid grid = calc::computeGrid(inputs);
    // A refused grid has no cells, so the test stops here. The notice is dereferenced just when
    // the assertion fails, which is when it holds a text.
    ASSERT_FALSE(grid.notice) << *grid.notice;
    EXPECT_EQ(grid.rowHeaders, std::vector<std::string>(c.rowHeaders.begin(), c.rowHeaders.end()));
    EXPECT_EQ(grid.columnHeaders, std::vector<std::string>(c.columnHeaders.begin(), c.columnHeaders.end()));
    // Fatal, because the loop and the pinned check index into the cells by row and column.
    ASSERT_EQ(grid.cells.size(), c.rowHeaders.size() * c.columnHeaders.size());

    const std::string separator = rtl::utf8(c.separator);
    // Steps from the range's own texts and not from the headers, since a header is already
    // limited. For ATK from 990 by 5, index 2 types "1000" although its header says 999; the press
    // must then apply the limit itself.
    const auto typedValue = [&](const GridRange& range, std::size_t i) {
        const calc::RowDecimal from = calc::readRowDecimal(range.from, c.separator);
        const calc::RowDecimal step = calc::readRowDecimal(range.step, c.separator);
        return calc::decimalText(calc::addMultiple(from, step, i), separator);
    };
    for (std::size_t r = 0; r < grid.rowCount(); ++r) {
        for (std::size_t col = 0; col < grid.columnCount(); ++col) {
            SCOPED_TRACE("cell " + std::to_string(r) + ", " + std::to_string(col));
            // A fresh copy for each cell, so nothing typed for one cell reaches the next and just
            // the two varied fields differ from the inputs.
            calc::Matchup matchup = inputs.matchup;
            matchup.text(c.rowField) = typedValue(c.rows, r);
            matchup.text(c.columnField) = typedValue(c.columns, col);
            const Press press = pressBoth(matchup, c.separator);
            // The two presses can fail separately. The hit probability comes from one of them and
            // the other results from the other, so a failed damage calculation must not blank a
            // hit probability.
            const bool failed = c.result == Field::ETrefferwahrscheinlichkeit ? press.hitFailed : press.damageFailed;
            // After a failed press the grid's cell is expected to be empty, whatever the window's
            // field holds at that moment.
            const std::string shown = failed ? "" : press.window.text(c.result);
            const calc::GridCell& cell = grid.cell(r, col);
            EXPECT_EQ(cell.text, shown);
            // The expected value is derived from the shown text, so the number used for colouring
            // has to match what can be read in the cell, including its rounding.
            EXPECT_EQ(cell.value, valueOf(shown, c.separator));
            // Compared for successful cells too: a hint may accompany a number, as in the pinned
            // "-119".
            EXPECT_EQ(cell.hint, press.hint);
        }
    }
    const calc::GridCell& pinned = grid.cell(c.pinned.row, c.pinned.column);
    EXPECT_EQ(pinned.text, c.pinned.text);
    EXPECT_EQ(pinned.hint, c.pinned.hint);
}

// The name becomes part of the test's name, where GoogleTest accepts letters, digits and
// underscores and needs each name to be unique within the suite. Hence the run-together words in
// the tables.
INSTANTIATE_TEST_SUITE_P(Cases, GridCells, testing::ValuesIn(gridCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Which rows and columns there are ----

constexpr const char* rowsStep = "„Schrittweite“ der Zeilen muss größer als 0 sein.";
// The notices are spelled out in full instead of being taken from the code under test, so a
// changed wording or a mixed-up axis shows as a failure.
constexpr const char* columnsStep = "„Schrittweite“ der Spalten muss größer als 0 sein.";
constexpr const char* columnsAbove = "„Von“ der Spalten darf nicht größer als „Bis“ der Spalten sein.";
constexpr const char* tooManyRows =
    "Es sind höchstens 100 Zeilen möglich. Bitte die Schrittweite der Zeilen vergrößern oder den Abstand zwischen "
    "„Von“ und „Bis“ der Zeilen verkleinern.";
constexpr const char* tooManyColumns =
    "Es sind höchstens 100 Spalten möglich. Bitte die Schrittweite der Spalten vergrößern oder den Abstand zwischen "
    "„Von“ und „Bis“ der Spalten verkleinern.";
constexpr const char* rowsDigits =
    "Die Werte der Zeilen hätten mehr als 40 gültige Stellen. Bitte „Von“ und „Schrittweite“ der Zeilen mit "
    "weniger Stellen angeben.";
constexpr const char* sameField =
    "Zeilen und Spalten müssen verschiedene Felder variieren. Bitte für die Spalten ein anderes Feld wählen.";

// A case has one of three outcomes: a grid with the given counts, a refusal with a notice, or a
// failure while reading. At most one of notice and failure is set.
struct AxisCase {
    const char* name;
    Field rowField, columnField;
    GridRange rows, columns;
    std::size_t rowCount, columnCount;  // 0, 0: refused or failed
    const char* notice;                 // the refusal's notice
    // Without the full stop that closes the same wording in a cell's hint.
    const char* failure;                // or the reading's failure
};

// The end value is included: 0 to 99 by 1 is 100 rows and 0 to 9.9 by 0.1 is 100 columns, both
// just allowed, while 0 to 10 by 0.1 is 101 and refused. From 0 to 0.5 by 1 leaves the single
// value 0. The last cases fix the order of checks: the same field twice is refused before "abc" is
// read, all six texts are read before a step of 0 is refused, and rows come before columns in
// reading and in refusing.
const AxisCase axisCases[] = {
    {"HundredByHundred", Field::EATK, Field::EDEF, {"0", "99", "1"}, {"0", "9.9", "0.1"}, 100, 100, nullptr, nullptr},
    {"OneByOne", Field::EATK, Field::EDEF, {"5", "5", "1"}, {"0", "0.5", "1"}, 1, 1, nullptr, nullptr},
    {"HundredAndOneRows", Field::EATK, Field::EDEF, {"0", "100", "1"}, {"0", "1", "1"}, 0, 0, tooManyRows, nullptr},
    {"HundredAndOneColumns", Field::EATK, Field::EDEF, {"0", "1", "1"}, {"0", "10", "0.1"}, 0, 0, tooManyColumns,
     nullptr},
    {"RowStepZero", Field::EATK, Field::EDEF, {"0", "1", "0"}, {"0", "1", "1"}, 0, 0, rowsStep, nullptr},
    {"ColumnStepNegative", Field::EATK, Field::EDEF, {"0", "1", "1"}, {"0", "1", "-1"}, 0, 0, columnsStep, nullptr},
    {"ColumnVonAboveBis", Field::EATK, Field::EDEF, {"0", "1", "1"}, {"2", "1", "1"}, 0, 0, columnsAbove, nullptr},
    {"RowsBeforeColumns", Field::EATK, Field::EDEF, {"0", "1", "0"}, {"2", "1", "1"}, 0, 0, rowsStep, nullptr},
    {"RowValuesWithFortyOneDigits", Field::EATK, Field::EDEF,
     {"0", "3", "1.2345678901234567890123456789012345678912"}, {"0", "1", "1"}, 0, 0, rowsDigits, nullptr},
    {"SameFieldOnBothAxes", Field::EAgi, Field::EAgi, {"abc", "1", "1"}, {"0", "1", "1"}, 0, 0, sameField, nullptr},
    {"UnreadableColumnStep", Field::EATK, Field::EDEF, {"0", "1", "1"}, {"0", "1", "x"}, 0, 0, nullptr,
     "'x' ist kein gültiger Gleitkommawert"},
    {"AllSixReadBeforeAnyRefusal", Field::EATK, Field::EDEF, {"0", "1", "0"}, {"y", "1", "1"}, 0, 0, nullptr,
     "'y' ist kein gültiger Gleitkommawert"},
    {"RowsReadFirst", Field::EATK, Field::EDEF, {"0", "z", "1"}, {"y", "1", "1"}, 0, 0, nullptr,
     "'z' ist kein gültiger Gleitkommawert"},
};

class GridAxes : public testing::TestWithParam<AxisCase> {};

// Reading failures arrive as exceptions and refusals as part of the returned grid. When
// computeGrid throws, the expectations inside the lambda are skipped and the outcome's failure
// alone decides.
TEST_P(GridAxes, EachAxisSteppedByTheSeriesRuleWithinItsLimit) {
    const AxisCase& c = GetParam();
    const calc::GridInputs inputs =
        inputsFor({}, false, c.rowField, c.rows, c.columnField, c.columns, Field::ESchlaege, U'.');
    const RunOutcome outcome = runCatching([&] {
        const calc::Grid grid = calc::computeGrid(inputs);
        EXPECT_EQ(grid.notice, c.notice ? std::optional<std::string>(c.notice) : std::nullopt);
        // Notice and refusal must appear together, and turning the refusal into words must give
        // the same notice, so a caller may use either.
        EXPECT_EQ(grid.refusal.has_value(), c.notice != nullptr);
        if (grid.refusal) {
            EXPECT_EQ(calc::gridNotice(*grid.refusal), c.notice);
        }
        EXPECT_EQ(grid.rowCount(), c.rowCount);
        EXPECT_EQ(grid.columnCount(), c.columnCount);
        EXPECT_EQ(grid.cells.size(), c.rowCount * c.columnCount);
    });
    // Also fails when an exception arrives that the case did not expect, since the failure then
    // has a value where none should be.
    EXPECT_EQ(outcome.failure, c.failure ? std::optional<std::string>(c.failure) : std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Cases, GridAxes, testing::ValuesIn(axisCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Checks the structured form of a refusal, from which a caller can tell axis, reason and limit
// without parsing the German text.
TEST(GridRefusal, NamesItsAxisAndLimitForEverySurface) {
    using Kind = calc::SeriesRefusal::Kind;
    // Returns the refusal by value, as the grid it is taken from is a temporary that ends with the
    // statement.
    const auto refusalOf = [](GridRange rows, GridRange columns) {
        return calc::computeGrid(inputsFor({}, false, Field::EATK, rows, Field::EDEF, columns, Field::ESchlaege, U'.'))
            .refusal;
    };
    EXPECT_EQ(refusalOf({"0", "100", "1"}, {"0", "1", "1"}),
              (calc::GridRefusal{calc::GridRefusal::Kind::range, GridAxis::rows, {Kind::tooManyRows, 100}}));
    // From 1 down to 0 is refused for its direction, not its length, so no limit goes with the
    // reason.
    EXPECT_EQ(refusalOf({"0", "1", "1"}, {"1", "0", "1"}),
              (calc::GridRefusal{calc::GridRefusal::Kind::range, GridAxis::columns, {Kind::fromAboveTo}}));
}

// ---- The texts handed on ----

// ATK 100 and 120 (Waffe 30, HP 500) against DEF up to 300: numbers, an
// "Unbesiegbar!" cell, a negative header kept as a number.
calc::Grid smallGrid(rtl::Separator separator, GridRange columns) {
    // The row texts are whole numbers and read alike with either separator; just the columns have
    // to be spelled to suit it.
    return calc::computeGrid(inputsFor({{Field::EWaffe, "30"}, {Field::EHP, "500"}}, false, Field::EATK,
                                       {"100", "120", "20"}, Field::EDEF, columns, Field::ESchlaege, separator));
}

// Lines end in CR LF, the last one included. The tab text carries no byte order mark.
TEST(GridTexts, TabTextAndCsvWithTheCornerAndTheSeriesConventions) {
    struct Case {
        rtl::Separator separator;
        GridRange columns;
        const char* tab;
        // The delimiter follows the decimal separator: a semicolon with the comma, a comma with
        // the full stop. Otherwise the header -0,5 would fall apart into two columns.
        const char* csv;
    };
    // Stepping by 300,5 from -0,5 lands exactly on 300, giving two columns. The byte order mark is
    // a literal of its own because the A of "ATK" is a hexadecimal digit and would be drawn into
    // the last escape.
    const Case cases[] = {
        {U',', {"-0,5", "300", "300,5"},
         "ATK \\ DEF\t-0,5\t300\r\n100\t1\tUnbesiegbar!\r\n120\t1\tUnbesiegbar!\r\n",
         "\xEF\xBB\xBF" "ATK \\ DEF;-0,5;300\r\n100;1;Unbesiegbar!\r\n120;1;Unbesiegbar!\r\n"},
        {U'.', {"0", "300", "150"},
         "ATK \\ DEF\t0\t150\t300\r\n100\t1\t3\tUnbesiegbar!\r\n120\t1\t2\tUnbesiegbar!\r\n",
         "\xEF\xBB\xBF" "ATK \\ DEF,0,150,300\r\n100,1,3,Unbesiegbar!\r\n120,1,2,Unbesiegbar!\r\n"},
    };
    for (const Case& c : cases) {
        const calc::Grid grid = smallGrid(c.separator, c.columns);
        ASSERT_FALSE(grid.notice);
        EXPECT_EQ(calc::gridTabText(grid), c.tab);
        EXPECT_EQ(calc::gridCsv(grid, calc::ByteOrderMark::with), c.csv);
        // The mark is three bytes long in UTF-8; everything after it must be the same in both
        // variants.
        EXPECT_EQ(calc::gridCsv(grid, calc::ByteOrderMark::without), std::string(c.csv).substr(3));
    }
}

// A grid with just its two fields set is enough, as the corner depends on neither headers nor
// cells. The row's caption stands before the backslash, the column's after it.
TEST(GridTexts, TheCornerNamesBothFieldsByTheirCaptions) {
    calc::Grid grid;
    grid.rowField = Field::EEVA;
    grid.columnField = Field::EHitrate;
    EXPECT_EQ(calc::gridCorner(grid), calc::fieldCaption(Field::EEVA) + " \\ " + calc::fieldCaption(Field::EHitrate));
}

}  // namespace

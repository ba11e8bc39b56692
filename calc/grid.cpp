/*
 * Computes a two-way table: one input field varies down the rows, another across the columns, and
 * each cell holds one chosen result of the matchup with that pair of values. computeGrid turns
 * both ranges into typed texts, which become the headers, and then has a matchup run for each
 * pair. What a user can get wrong in the ranges or the choice of fields comes back as a refusal
 * with its notice inside the Grid, whereas a field of the wrong sort throws. The finished grid
 * carries its separator along, so the tab-separated and CSV writers read and guard its numbers as
 * they were computed.
 */
#include "calc/grid.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <variant>

#include "calc/battle_table.h"
#include "calc/row_decimal.h"

namespace calc {
namespace {

// The position found here also indexes the text arrays of Matchup and MatchupResult, so the list
// passed in must be the one those arrays are ordered by.
template <typename Fields>
std::size_t indexIn(const Fields& fields, Field field, const char* what) {
    const auto at = std::find(fields.begin(), fields.end(), field);
    if (at == fields.end()) throw std::invalid_argument(what);
    return static_cast<std::size_t>(at - fields.begin());
}

// "… 100 …" from the number itself.
std::string withNumber(std::string_view pattern, std::size_t number) {
    // The pattern must contain "%n": the position found is used unchecked, and the 2 skips the
    // placeholder's two characters.
    const std::size_t slot = pattern.find("%n");
    return std::string(pattern.substr(0, slot)).append(std::to_string(number)).append(pattern.substr(slot + 2));
}

// The refusal's words for each axis: whose values, and what they are called.
struct AxisWords {
    const char* whose;   // "der Zeilen"
    const char* values;  // "Zeilen"
};
AxisWords wordsFor(GridAxis axis) {
    return axis == GridAxis::rows ? AxisWords{"der Zeilen", "Zeilen"} : AxisWords{"der Spalten", "Spalten"};
}

// The switch has no default; a kind outside its four cases falls through to the empty text at the
// end.
std::string rangeNotice(GridAxis axis, const SeriesRefusal& refusal) {
    using Kind = SeriesRefusal::Kind;
    const AxisWords words = wordsFor(axis);
    const std::string whose = words.whose;
    switch (refusal.kind) {
    case Kind::stepNotPositive: return "„Schrittweite“ " + whose + " muss größer als 0 sein.";
    case Kind::fromAboveTo: return "„Von“ " + whose + " darf nicht größer als „Bis“ " + whose + " sein.";
    case Kind::tooManyRows:
        // The axis word is joined on before the number goes in: for the rows and a limit of 40 the
        // notice starts "Es sind höchstens 40 Zeilen möglich."
        return withNumber(std::string("Es sind höchstens %n ") + words.values +
                              " möglich. Bitte die Schrittweite " + whose +
                              " vergrößern oder den Abstand zwischen „Von“ und „Bis“ " + whose + " verkleinern.",
                          refusal.limit);
    case Kind::tooManyDigits:
        return withNumber("Die Werte " + whose + " hätten mehr als %n gültige Stellen. Bitte „Von“ und " +
                              "„Schrittweite“ " + whose + " mit weniger Stellen angeben.",
                          refusal.limit);
    }
    return {};
}

// One axis's values as the texts typed into its field, or its refusal.
using AxisValues = std::variant<std::vector<std::string>, GridRefusal>;

// The refusal of steppedValues doesn't know its axis, so it is wrapped together with it here. The
// texts are written with the separator the runner later reads them by.
AxisValues axisValues(GridAxis axis, const SeriesRange& range, std::size_t maxValues, rtl::Separator separator) {
    auto stepped = steppedValues(range, maxValues);
    if (const auto* refusal = std::get_if<SeriesRefusal>(&stepped)) {
        return GridRefusal{GridRefusal::Kind::range, axis, *refusal};
    }
    const std::string separatorText = rtl::utf8(separator);
    std::vector<std::string> texts;
    for (const RowDecimal& value : std::get<std::vector<RowDecimal>>(stepped)) {
        texts.push_back(decimalText(value, separatorText));
    }
    return texts;
}

// Keeps the fields and separator already set in the grid; headers and cells are still empty, since
// computeGrid refuses before filling them.
Grid refused(Grid grid, const GridRefusal& refusal) {
    grid.refusal = refusal;
    grid.notice = gridNotice(refusal);
    return grid;
}

// Presses every cell on one in-memory window; a header takes the field's
// text after the presses where it differs from the typed value (a limit
// applied), in whichever cell of its row or column that happened first.
void computeCells(const GridInputs& inputs, Grid& grid) {
    const std::size_t rowIndex = indexIn(inputFields, inputs.rowField, "not an input field");
    const std::size_t columnIndex = indexIn(inputFields, inputs.columnField, "not an input field");
    const std::size_t resultIndex = indexIn(seriesColumns, inputs.result, "not a result field");
    // Copies, because the headers change inside the loop while every press must still start from
    // the typed value. If an attack of 1200 is cut to 999, the header becomes 999 but the row's
    // next cell is again computed from 1200.
    const std::vector<std::string> typedRows = grid.rowHeaders, typedColumns = grid.columnHeaders;

    MatchupRunner runner(inputs.separator);
    Matchup matchup = inputs.matchup;
    MatchupResult result;
    // Cells lie row after row: with 3 columns, row 2 and column 1 (counted from 0) is cell 7. The
    // headers must be filled before this, as they give the size.
    grid.cells.resize(grid.rowCount() * grid.columnCount());
    for (std::size_t r = 0; r < grid.rowCount(); ++r) {
        matchup.texts[rowIndex] = typedRows[r];
        for (std::size_t c = 0; c < grid.columnCount(); ++c) {
            matchup.texts[columnIndex] = typedColumns[c];
            runner.run(matchup, result);
            GridCell& cell = grid.cells[r * grid.columnCount() + c];
            // Text and hint can be moved out because result is not read again before the next run
            // refills it.
            cell.text = std::move(result.texts[resultIndex]);
            cell.value = result.values[resultIndex];
            cell.hint = std::move(result.hint);
            const std::string& shownRow = result.inputTexts[rowIndex];
            const std::string& shownColumn = result.inputTexts[columnIndex];
            // The second condition holds only while the header is untouched, so the first
            // differing text stays and later cells of the row don't replace it.
            if (shownRow != typedRows[r] && grid.rowHeaders[r] == typedRows[r]) grid.rowHeaders[r] = shownRow;
            if (shownColumn != typedColumns[c] && grid.columnHeaders[c] == typedColumns[c]) {
                grid.columnHeaders[c] = shownColumn;
            }
        }
    }
}

// The corner and column headers, then each row, each line appended by `line`
// with every cell guarded.
template <typename AppendLine>
std::string written(const Grid& grid, std::string out, AppendLine&& line) {
    std::vector<std::string> cells;
    const auto guarded = [&] {
        // Guarding needs the grid's own separator, because a cell starting with a minus sign stays
        // bare only if it reads as a number.
        for (std::string& cell : cells) cell = guardFormula(cell, grid.separator);
        line(out, cells);
    };
    cells.push_back(gridCorner(grid));
    cells.insert(cells.end(), grid.columnHeaders.begin(), grid.columnHeaders.end());
    guarded();
    for (std::size_t r = 0; r < grid.rowCount(); ++r) {
        // assign drops the previous line's cells, so one vector serves all lines.
        cells.assign(1, grid.rowHeaders[r]);
        for (std::size_t c = 0; c < grid.columnCount(); ++c) cells.push_back(grid.cell(r, c).text);
        guarded();
    }
    return out;
}

}  // namespace

// Sets just the matchup and the separator; fields, result and ranges stay as GridInputs
// initialises them.
GridInputs startingGridInputs(rtl::Separator separator) {
    GridInputs inputs;
    inputs.matchup = startingMatchup();
    inputs.separator = separator;
    return inputs;
}

std::string gridNotice(const GridRefusal& refusal) {
    // Handled first because this refusal concerns both axes and its axis and range carry no
    // meaning.
    if (refusal.kind == GridRefusal::Kind::sameField) {
        return "Zeilen und Spalten müssen verschiedene Felder variieren. Bitte für die Spalten ein anderes Feld "
               "wählen.";
    }
    return rangeNotice(refusal.axis, refusal.range);
}

Grid computeGrid(const GridInputs& inputs) {
    // Called for the exception alone, the positions being looked up again in computeCells.
    // Checking first keeps a wrong field from being answered with a refusal, as would happen if
    // the same wrong field were given for both axes.
    indexIn(inputFields, inputs.rowField, "not an input field");
    indexIn(inputFields, inputs.columnField, "not an input field");
    indexIn(seriesColumns, inputs.result, "not a result field");

    Grid grid;
    grid.rowField = inputs.rowField;
    grid.columnField = inputs.columnField;
    grid.result = inputs.result;
    grid.separator = inputs.separator;
    if (inputs.rowField == inputs.columnField) return refused(std::move(grid), {GridRefusal::Kind::sameField});

    const auto read = [&](const GridRange& range) {
        return readSeriesRange(range.from, range.to, range.step, inputs.separator);
    };
    // Both ranges are read before either is stepped, so an exception from reading the columns
    // comes ahead of a refusal of the rows. If both axes would be refused, the rows' refusal is
    // the one reported.
    const SeriesRange rowRange = read(inputs.rows);
    const SeriesRange columnRange = read(inputs.columns);
    AxisValues rows = axisValues(GridAxis::rows, rowRange, maxGridRows, inputs.separator);
    if (const auto* refusal = std::get_if<GridRefusal>(&rows)) return refused(std::move(grid), *refusal);
    AxisValues columns = axisValues(GridAxis::columns, columnRange, maxGridColumns, inputs.separator);
    if (const auto* refusal = std::get_if<GridRefusal>(&columns)) return refused(std::move(grid), *refusal);

    grid.rowHeaders = std::move(std::get<std::vector<std::string>>(rows));
    grid.columnHeaders = std::move(std::get<std::vector<std::string>>(columns));
    computeCells(inputs, grid);
    return grid;
}

std::string gridCorner(const Grid& grid) {
    return fieldCaption(grid.rowField) + " \\ " + fieldCaption(grid.columnField);
}

std::string gridTabText(const Grid& grid) {
    return written(grid, {}, [](std::string& out, std::span<const std::string> cells) { appendTabLine(out, cells); });
}

std::string gridCsv(const Grid& grid, ByteOrderMark mark) {
    const char delimiter = csvDelimiter(grid.separator);
    // The byte order mark, if wanted, is the text the lines are appended to, so it stands once,
    // before the corner cell.
    return written(grid, std::string(mark == ByteOrderMark::with ? utf8ByteOrderMark : ""),
                   [delimiter](std::string& out, std::span<const std::string> cells) {
                       appendCsvLine(out, cells, delimiter);
                   });
}

}  // namespace calc

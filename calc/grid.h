#pragma once
// The Kreuztabelle: two input fields varied at once, one down the rows and
// one along the columns, each stepped by the series' rule, and in every cell
// the text of one result field that the main window shows after its two
// presses with the row's and the column's values typed in. Texts are UTF-8.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "calc/matchup.h"
#include "calc/series.h"
#include "calc/series_table.h"
#include "calc/window.h"
#include "rtl/decimal_separator.h"

namespace calc {

// A grid has at most this many rows and columns.
inline constexpr std::size_t maxGridRows = 100;
inline constexpr std::size_t maxGridColumns = 100;

enum class GridAxis { rows, columns };

// The range of one axis as typed.
struct GridRange {
    std::string from, to, step;  // "Von", "Bis", "Schrittweite"
};

struct GridInputs {
    Matchup matchup;  // the nine texts and the check box
    Field rowField = Field::EATK;
    Field columnField = Field::EDEF;
    GridRange rows, columns;
    Field result = Field::ESchlaege;  // one of seriesColumns
    rtl::Separator separator = U'.';

    GridRange& range(GridAxis axis) { return axis == GridAxis::rows ? rows : columns; }
    const GridRange& range(GridAxis axis) const { return axis == GridAxis::rows ? rows : columns; }
};

// The inputs with the main window's starting texts, ATK down the rows, DEF
// along the columns, Schläge in the cells, and the ranges empty.
GridInputs startingGridInputs(rtl::Separator separator);

// Why a grid was not computed: the same field on both axes, or one axis's
// range refused by the series' rule (its limit maxGridRows or maxGridColumns).
// Each surface words it with its own names (gridNotice for the window).
struct GridRefusal {
    enum class Kind { sameField, range };
    Kind kind = Kind::range;
    GridAxis axis = GridAxis::rows;
    SeriesRefusal range{SeriesRefusal::Kind::stepNotPositive};

    friend bool operator==(const GridRefusal&, const GridRefusal&) = default;
};

// The window's notice for a refusal.
std::string gridNotice(const GridRefusal& refusal);

struct GridCell {
    // The chosen result's text as the main window shows it ("Unbesiegbar!"
    // kept); empty where its calculation failed or left the field empty.
    std::string text;
    // The text read back by the main window's reading rule; nothing where it
    // is empty or not a number.
    std::optional<double> value;
    // The presses' notices and failures, as a series row's hint.
    std::string hint;
};

struct Grid {
    Field rowField = Field::EATK;
    Field columnField = Field::EDEF;
    Field result = Field::ESchlaege;
    // The separator the cells were written and read with; the grid's texts
    // keep it whatever the setting does later.
    rtl::Separator separator = U'.';
    // Each value's text as the field shows it after the presses: all its
    // digits, or the limit's text where a limit applied.
    std::vector<std::string> rowHeaders, columnHeaders;
    std::vector<GridCell> cells;  // row by row
    // Set when the grid was not computed (no rows, no columns), with its notice.
    std::optional<GridRefusal> refusal;
    std::optional<std::string> notice;

    std::size_t rowCount() const { return rowHeaders.size(); }
    std::size_t columnCount() const { return columnHeaders.size(); }
    const GridCell& cell(std::size_t row, std::size_t column) const { return cells.at(row * columnCount() + column); }
};

// Computes the grid (std::invalid_argument when a field is not one of
// inputFields or the result not one of seriesColumns). The two fields must
// differ; then the rows' Von, Bis and Schrittweite and the columns' are
// read in that order (a text that is not a number fails with the main
// window's rtl::Failure), and each axis is stepped as the series steps its
// rows, with at most maxGridRows rows and maxGridColumns columns; otherwise
// the grid carries one refusal and nothing is computed. A cell's notice or
// failure stays in its hint; the other cells go on.
Grid computeGrid(const GridInputs& inputs);

// The top-left cell of the texts handed on: the two fields' captions, e.g.
// "ATK \ DEF".
std::string gridCorner(const Grid& grid);

// The grid as tab-separated text for the clipboard and as CSV, with the
// series' conventions: the corner and the column headers first, then each
// row's header and cells; every cell guarded against formulas.
std::string gridTabText(const Grid& grid);
std::string gridCsv(const Grid& grid, ByteOrderMark mark);

}  // namespace calc

#pragma once
// A series of presses ("Werteverlauf"): one input field varied from "von" to
// "bis" in steps of "Schritt", and for each value the texts the main window
// shows after pressing "&Schadensberechnung" and then
// "Trefferw&ahrscheinlichkeit". Each row runs the two calculations themselves
// on an in-memory window, so a row is what a press shows, to the last digit.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calc/matchup.h"
#include "calc/row_decimal.h"
#include "calc/series_columns.h"
#include "calc/window.h"
#include "rtl/decimal_separator.h"

namespace calc {

// A series has at most this many rows, and its values at most this many
// significant digits (the notices name both numbers).
inline constexpr std::size_t maxSeriesRows = 1000;
inline constexpr std::size_t maxSeriesDigits = 40;

// Why a series was not computed. Each surface words it with its own names
// for "von", "bis" and "Schritt": the window by seriesNotice, the command
// line by its options.
struct SeriesRefusal {
    enum class Kind { stepNotPositive, fromAboveTo, tooManyRows, tooManyDigits };
    Kind kind;
    std::size_t limit = 0;  // maxSeriesRows or maxSeriesDigits; 0 for the other two

    friend bool operator==(const SeriesRefusal&, const SeriesRefusal&) = default;
};

// The series window's notice for a refusal.
std::string seriesNotice(const SeriesRefusal& refusal);

// "von", "bis" and "Schritt" as the exact decimals the main window's reading
// rule writes, read in that order (its rtl::Failure for a text that is not a
// number or beyond the double range).
struct SeriesRange {
    RowDecimal from, to, step;
};
SeriesRange readSeriesRange(std::string_view from, std::string_view to, std::string_view step,
                            rtl::Separator separator);

// The values von + i * Schritt, exactly, for as long as they are at most bis;
// or why there are none: Schritt not above 0, von above bis, more than
// maxValues values, or a value with more than maxSeriesDigits significant
// digits. Every table that steps a field steps it by this rule.
std::variant<std::vector<RowDecimal>, SeriesRefusal> steppedValues(const SeriesRange& range, std::size_t maxValues);

// What the series window holds when "Berechnen" is pressed. Texts are UTF-8,
// exactly as typed.
struct SeriesInputs {
    std::array<std::string, inputFields.size()> texts;  // by position in inputFields
    bool elementResistanceTicked = false;               // CBElementresistenz
    Field varied = Field::EATK;                         // one of inputFields
    std::string from, to, step;                         // "von", "bis", "Schritt"
    rtl::Separator separator = U'.';

    // The text of one of inputFields (std::out_of_range for any other).
    std::string& text(Field input);
    const std::string& text(Field input) const;
};

// The inputs with the main window's starting texts, its check box clear, and
// "von", "bis" and "Schritt" empty.
SeriesInputs startingInputs(rtl::Separator separator);

struct SeriesRow {
    // The varied field's text as the field shows it after the two presses:
    // the value's text (all its digits) or, where a limit applied, the limit's
    // text. The check box's halving of the element rate is not shown.
    std::string variedText;
    // variedText read back: the value the row was computed with (the chart's
    // x; rows beyond a limit all have the limit). Where the varied field's
    // calculation failed before applying the limits, the field keeps the
    // value's text, as the main window's would.
    double variedValue = 0;
    // The texts of seriesColumns as the main window shows them; empty where
    // that column's calculation failed or leaves the field empty.
    std::array<std::string, seriesColumns.size()> texts;
    // Each text read back by the main window's reading rule; nothing where
    // the text is empty or not a number ("Unbesiegbar!").
    std::array<std::optional<double>, seriesColumns.size()> values;
    // The notices the presses would show, and the error box's text (with its
    // full stop) of a calculation that failed, joined by hintJoint; empty
    // when there are none.
    std::string hint;
};

struct Series {
    Field varied = Field::EATK;
    // The decimal separator the rows were written and read with; their table,
    // clipboard text, file and chart keep it whatever the setting does later.
    rtl::Separator separator = U'.';
    std::vector<SeriesRow> rows;
    // Set when the series was not computed (rows empty): why, and the
    // window's notice for it (seriesNotice), which says what to change.
    std::optional<SeriesRefusal> refusal;
    std::optional<std::string> notice;
};

// Computes the series (std::invalid_argument when `varied` is not one of
// inputFields). "von", "bis" and "Schritt" are read by the main window's
// reading rule, in that order, as the exact decimals they write; a text that
// is not a number (or beyond the double range) fails with the main window's
// rtl::Failure. Then Schritt must be above 0 and von at most bis, there must
// be at most maxSeriesRows rows, and their values at most maxSeriesDigits
// significant digits; otherwise the result carries one refusal and no rows.
//
// Row i (from 0) has the exact decimal von + i * Schritt, for as long as it
// is at most bis. The row types that decimal's text (all its digits, see
// decimalText) into the varied field, so that typing the first column into
// the main window gives the row, and presses the two buttons. The damage
// calculation's random draw is fixed (its column is left out). A row's
// notice or failure stays in its hint; the other rows go on.
Series computeSeries(const SeriesInputs& inputs);

}  // namespace calc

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
#include <vector>

#include "calc/series_columns.h"
#include "calc/window.h"
#include "rtl/decimal_separator.h"

namespace calc {

// The nine input fields, in the main window's tab order; any of them can be
// varied.
inline constexpr std::array<Field, 9> inputFields = {
    Field::EATK, Field::EWaffe, Field::EElement, Field::EDex, Field::EHitrate,
    Field::EDEF, Field::EHP, Field::EAgi, Field::EEVA,
};

// The result columns' fields, in table order (see seriesColumnTable).
inline constexpr std::array<Field, seriesColumnTable.size()> seriesColumns = fieldsOf(seriesColumnTable);

// A series has at most this many rows (tooManyRowsNotice names the number).
inline constexpr std::size_t maxSeriesRows = 1000;

// The notices that stop a series before anything is computed.
inline constexpr const char* stepNotPositiveNotice = "„Schritt“ muss größer als 0 sein.";
inline constexpr const char* fromAboveToNotice = "„von“ darf nicht größer als „bis“ sein.";
inline constexpr const char* tooManyRowsNotice =
    "Höchstens 1000 Zeilen sind möglich: Bitte einen größeren Schritt oder einen kleineren Bereich wählen.";

// Joins the notice or failure texts of the two calculations in one row's
// Hinweis (damage first).
inline constexpr std::string_view hintJoint = " / ";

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
    // the value's text (see valueText) or, where a limit applied, the limit's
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
    std::vector<SeriesRow> rows;
    // Set when the series was not computed (rows empty): what to change.
    std::optional<std::string> notice;
};

// Computes the series (std::invalid_argument when `varied` is not one of
// inputFields). "von", "bis" and "Schritt" are read by the main
// window's reading rule, in that order; a text that is not a number (or too
// large) fails with the main window's rtl::Failure. Then Schritt must be
// above 0 and von at most bis, and there must be at most maxSeriesRows rows;
// otherwise the result carries one notice and no rows.
//
// Row i (from 0) varies the field with von + i * Schritt rounded once to the
// nearest double, for as long as the exact von + i * Schritt is at most bis.
// The row types valueText of that value into the varied field, so that typing
// the first column into the main window gives the row, and presses the two
// buttons. The damage calculation's random draw is fixed (its column is left
// out). A row's notice or failure stays in its hint; the other rows go on.
Series computeSeries(const SeriesInputs& inputs);

// Row i's value: von + i * Schritt rounded once to the nearest double, ties
// to even (what a correctly rounded fma gives; computed here from the exact
// sum, since not every platform's fma rounds once). i is at most
// maxSeriesRows; fails with "Gleitkommaüberlauf" beyond the double range.
double seriesValue(double from, double step, std::size_t i);

// The shortest text that reads back, by the main window's reading rule with
// that separator, as exactly `value`: the fewest significant digits, written
// in fixed notation for magnitudes from 10^-6 to below 10^21 ("12,5",
// "-0,000001", "100000000000000000000"), else with an exponent in the main
// window's style ("1E21", "2,5E-7"); zero as "0".
std::string valueText(double value, rtl::Separator separator);

}  // namespace calc

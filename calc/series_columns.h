#pragma once
// The series' result columns as one table, in table order: the field each
// shows (its caption is the main window's label), the calculation that writes
// it (whose failure empties exactly its columns), and how the chart draws it.
// The series, the table's header, the chart's input and its legend and axis
// captions all come from this table.
#include <array>
#include <cstddef>

#include "calc/window.h"
#include "form/chart.h"

namespace calc {

enum class Calculation { damage, hitProbability };

// How the chart draws a column: not at all, or as form::chart::Style says.
struct Drawn {
    bool drawn = false;
    form::chart::Style style = form::chart::Style::Line;
    form::chart::PlotSide plot = form::chart::PlotSide::Upper;
    form::chart::AxisSide axis = form::chart::AxisSide::Left;
    form::Rgb colour = {0, 0, 0};
    const char* legend = nullptr;  // nullptr: the column's caption and `unit`
    const char* unit = "";
    bool namesAxis = false;     // its legend text is also its axis's caption, in its colour
    bool wholeNumbers = false;  // its axis steps by whole numbers
};

struct SeriesColumn {
    Field field;
    Calculation writtenBy;
    Drawn chart;
};

namespace colours {
inline constexpr form::Rgb damageBlue = {31, 119, 180};
inline constexpr form::Rgb bandBlue = {174, 199, 232};
inline constexpr form::Rgb hitsPurple = {118, 72, 168};
inline constexpr form::Rgb probabilityOrange = {222, 110, 0};
inline constexpr form::Rgb text = {0, 0, 0};  // a caption that names no column
}  // namespace colours

using form::chart::AxisSide;
using form::chart::PlotSide;
using form::chart::Style;

// "Schaden mit Zerstreuung" is left out: it is a random draw, and its range is
// the highest and lowest columns.
inline constexpr std::array<SeriesColumn, 7> seriesColumnTable = {{
    {Field::ESchlaege, Calculation::damage,
     {true, Style::Line, PlotSide::Lower, AxisSide::Left, colours::hitsPurple, nullptr, "", true, true}},
    {Field::ESchaden, Calculation::damage,
     {true, Style::Line, PlotSide::Upper, AxisSide::Left, colours::damageBlue}},
    {Field::EKritisch, Calculation::damage, {}},
    {Field::ESchadenEle, Calculation::damage, {}},
    {Field::EHSchaden, Calculation::damage,
     {true, Style::BandHigh, PlotSide::Upper, AxisSide::Left, colours::bandBlue,
      "Geringst- bis höchstmöglicher Schaden"}},
    {Field::ENSchaden, Calculation::damage,
     {true, Style::BandLow, PlotSide::Upper, AxisSide::Left, colours::bandBlue, ""}},
    {Field::ETrefferwahrscheinlichkeit, Calculation::hitProbability,
     {true, Style::Line, PlotSide::Lower, AxisSide::Right, colours::probabilityOrange, nullptr, " (%)", true}},
}};

// The upper plot's left axis names no column: it holds all damage columns.
inline constexpr const char* damageAxisCaption = "Schaden";

// The fields of `table`, in its order.
template <std::size_t N>
constexpr std::array<Field, N> fieldsOf(const std::array<SeriesColumn, N>& table) {
    std::array<Field, N> fields{};
    for (std::size_t i = 0; i < N; ++i) fields[i] = table[i].field;
    return fields;
}

}  // namespace calc

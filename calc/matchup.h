#pragma once
// One matchup: the nine input texts and the check box as the main window
// holds them, and what its two buttons show after they are pressed, computed
// by the calculations themselves on an in-memory window. The series, the
// Kampftabelle and every later table compute their rows with it, so that a
// row is a press, to the last digit.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "calc/series_columns.h"
#include "calc/window.h"
#include "rtl/decimal_separator.h"

namespace calc {

// The nine input fields, in the main window's tab order.
inline constexpr std::array<Field, 9> inputFields = {
    Field::EATK, Field::EWaffe, Field::EElement, Field::EDex, Field::EHitrate,
    Field::EDEF, Field::EHP, Field::EAgi, Field::EEVA,
};

// The result columns' fields, in table order (see seriesColumnTable).
inline constexpr std::array<Field, seriesColumnTable.size()> seriesColumns = fieldsOf(seriesColumnTable);

// Joins the notice or failure texts of the two calculations in one row's
// Hinweis (damage first).
inline constexpr std::string_view hintJoint = " / ";

// A field's name on the command line and in a table's header: the control
// name without its "E", in lower case ("atk", "waffe", … "eva").
std::string commandLineName(Field input);

struct Matchup {
    std::array<std::string, inputFields.size()> texts;  // by position in inputFields, UTF-8 as typed
    bool elementResistanceTicked = false;

    // The text of one of inputFields (std::out_of_range for any other).
    std::string& text(Field input);
    const std::string& text(Field input) const;
};

// The main window's starting texts, its check box clear.
Matchup startingMatchup();

struct MatchupResult {
    // The input fields' texts after the presses: a value beyond a limit shows
    // the limit.
    std::array<std::string, inputFields.size()> inputTexts;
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

// Presses "&Schadensberechnung" and then "Trefferw&ahrscheinlichkeit" for
// each matchup, with that decimal separator; the damage calculation's random
// draw is fixed. Reuses one in-memory window.
class MatchupRunner {
public:
    explicit MatchupRunner(rtl::Separator separator);
    ~MatchupRunner();
    void run(const Matchup& matchup, MatchupResult& result);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace calc

/*
 * Turns the typed range into exact decimals and runs the two calculations once for each of them.
 * computeSeries has the range read and then stepped; the stepping yields either the complete list
 * of values or one refusal, so a refused series runs no row. With a list, a single RowRunner fills
 * the rows in order, keeping the other inputs from row to row and replacing the varied text.
 */
#include "calc/series.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <variant>

#include "calc/row_decimal.h"
#include "rtl/read_number.h"

namespace calc {
namespace {

// Gives inputFields.size() for a field that is not an input; computeSeries tests for that value,
// and the at() in SeriesInputs::text throws on it.
std::size_t inputIndex(Field input) {
    return static_cast<std::size_t>(std::find(inputFields.begin(), inputFields.end(), input) - inputFields.begin());
}

// "… 1000 …" from the number itself.
std::string withNumber(std::string_view pattern, std::size_t number) {
    // The pattern must contain "%n": otherwise slot is npos, slot + 2 wraps round to 1, and the
    // text from its second character on is appended again.
    const std::size_t slot = pattern.find("%n");
    return std::string(pattern.substr(0, slot)).append(std::to_string(number)).append(pattern.substr(slot + 2));
}

// ---- One row ----

// Types the row's value into the varied field, presses both buttons and
// keeps what the window shows.
class RowRunner {
public:
    explicit RowRunner(const SeriesInputs& inputs)
        : varied_(inputIndex(inputs.varied)), separator_(inputs.separator), runner_(inputs.separator) {
        matchup_.texts = inputs.texts;
        matchup_.elementResistanceTicked = inputs.elementResistanceTicked;
    }

    void run(const std::string& valueText, SeriesRow& row) {
        matchup_.texts[varied_] = valueText;
        runner_.run(matchup_, result_);
        row.variedText = result_.inputTexts[varied_];
        row.variedValue = rtl::readNumber(row.variedText, separator_);
        row.texts = result_.texts;
        row.values = result_.values;
        row.hint = result_.hint;
    }

private:
    std::size_t varied_;
    rtl::Separator separator_;
    Matchup matchup_;
    // Reused for the next row, so run copies out of it whatever a row keeps.
    MatchupResult result_;
    MatchupRunner runner_;
};

}  // namespace

SeriesRange readSeriesRange(std::string_view from, std::string_view to, std::string_view step,
                            rtl::Separator separator) {
    SeriesRange range;
    range.from = readRowDecimal(from, separator);
    range.to = readRowDecimal(to, separator);
    range.step = readRowDecimal(step, separator);
    return range;
}

std::variant<std::vector<RowDecimal>, SeriesRefusal> steppedValues(const SeriesRange& range, std::size_t maxValues) {
    using Kind = SeriesRefusal::Kind;
    // Tested first, so von 5, bis 1, Schrittweite 0 is refused for its step; a step of 0 would
    // also keep the loop below from ever passing bis.
    if (compare(range.step, RowDecimal{}) <= 0) return SeriesRefusal{Kind::stepNotPositive};
    if (compare(range.from, range.to) > 0) return SeriesRefusal{Kind::fromAboveTo};
    // Index maxValues would be one value too many. With von 0, Schrittweite 1 and maxValues 1000,
    // bis 999 passes (1000 values) and bis 1000 is refused. This also bounds the loop, which has
    // no limit of its own.
    if (compare(addMultiple(range.from, range.step, maxValues), range.to) <= 0) {
        return SeriesRefusal{Kind::tooManyRows, maxValues};
    }
    std::vector<RowDecimal> values;
    for (std::size_t i = 0;; ++i) {
        RowDecimal value = addMultiple(range.from, range.step, i);
        // Bis need not be a value itself: 0 to 1 by 0,3 gives 0, 0,3, 0,6 and 0,9, and 1,2 ends
        // the list.
        if (compare(value, range.to) > 0) return values;  // value 0 is von, at most bis
        // Counts digits without trailing zeros, so 1E50 counts as one. A value beyond bis has
        // already ended the loop and cannot cause this refusal.
        if (value.digits.size() > maxSeriesDigits) return SeriesRefusal{Kind::tooManyDigits, maxSeriesDigits};
        values.push_back(std::move(value));
    }
}

std::string& SeriesInputs::text(Field input) { return texts.at(inputIndex(input)); }
const std::string& SeriesInputs::text(Field input) const { return texts.at(inputIndex(input)); }

SeriesInputs startingInputs(rtl::Separator separator) {
    SeriesInputs inputs;
    inputs.texts = startingMatchup().texts;
    inputs.separator = separator;
    return inputs;
}

std::string seriesNotice(const SeriesRefusal& refusal) {
    using Kind = SeriesRefusal::Kind;
    switch (refusal.kind) {
    case Kind::stepNotPositive: return "„Schrittweite“ muss größer als 0 sein.";
    case Kind::fromAboveTo: return "„Von“ darf nicht größer als „Bis“ sein.";
    case Kind::tooManyRows:
        return withNumber("Es sind höchstens %n Zeilen möglich. Bitte die Schrittweite vergrößern oder den Abstand "
                          "zwischen „Von“ und „Bis“ verkleinern.",
                          refusal.limit);
    case Kind::tooManyDigits:
        return withNumber("Die Werte der Zeilen hätten mehr als %n gültige Stellen. Bitte „Von“ und „Schrittweite“ "
                          "mit weniger Stellen angeben.",
                          refusal.limit);
    }
    return {};
}

Series computeSeries(const SeriesInputs& inputs) {
    // Must come before the RowRunner, which indexes the texts by this position without a bounds
    // check.
    if (inputIndex(inputs.varied) == inputFields.size()) throw std::invalid_argument("not an input field");
    const auto values =
        steppedValues(readSeriesRange(inputs.from, inputs.to, inputs.step, inputs.separator), maxSeriesRows);

    Series series;
    series.varied = inputs.varied;
    series.separator = inputs.separator;
    if (const auto* refusal = std::get_if<SeriesRefusal>(&values)) {
        series.refusal = *refusal;
        series.notice = seriesNotice(*refusal);
        return series;
    }

    const auto& decimals = std::get<std::vector<RowDecimal>>(values);
    const std::string separator = rtl::utf8(inputs.separator);
    series.rows.resize(decimals.size());
    RowRunner runner(inputs);
    // Written with the same separator the runner reads with, so 0.3 is typed as "0,3" under a
    // comma.
    for (std::size_t i = 0; i < decimals.size(); ++i) runner.run(decimalText(decimals[i], separator), series.rows[i]);
    return series;
}

}  // namespace calc

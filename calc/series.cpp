#include "calc/series.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <variant>

#include "calc/damage.h"
#include "calc/hit_probability.h"
#include "calc/memory_window.h"
#include "calc/row_decimal.h"
#include "form/layout.h"
#include "form/text_rules.h"
#include "rtl/failure.h"
#include "rtl/read_number.h"

namespace calc {
namespace {

std::size_t inputIndex(Field input) {
    return static_cast<std::size_t>(std::find(inputFields.begin(), inputFields.end(), input) - inputFields.begin());
}

// ---- The rows' values: von + i * Schritt, exact ----

struct RowRange {
    RowDecimal from, to, step;
};

// The three texts in the order the main window would read them.
RowRange readRange(const SeriesInputs& inputs) {
    RowRange range;
    range.from = readRowDecimal(inputs.from, inputs.separator);
    range.to = readRowDecimal(inputs.to, inputs.separator);
    range.step = readRowDecimal(inputs.step, inputs.separator);
    return range;
}

// The values of the rows, or why there are none.
std::variant<std::vector<RowDecimal>, SeriesRefusal> rowValues(const RowRange& range) {
    using Kind = SeriesRefusal::Kind;
    if (compare(range.step, RowDecimal{}) <= 0) return SeriesRefusal{Kind::stepNotPositive};
    if (compare(range.from, range.to) > 0) return SeriesRefusal{Kind::fromAboveTo};
    if (compare(addMultiple(range.from, range.step, maxSeriesRows), range.to) <= 0) {
        return SeriesRefusal{Kind::tooManyRows, maxSeriesRows};
    }
    std::vector<RowDecimal> values;
    for (std::size_t i = 0;; ++i) {
        RowDecimal value = addMultiple(range.from, range.step, i);
        if (compare(value, range.to) > 0) return values;  // row 0 is von, at most bis
        if (value.digits.size() > maxSeriesDigits) return SeriesRefusal{Kind::tooManyDigits, maxSeriesDigits};
        values.push_back(std::move(value));
    }
}

// "… 1000 …" from the number itself.
std::string withNumber(std::string_view pattern, std::size_t number) {
    const std::size_t slot = pattern.find("%n");
    return std::string(pattern.substr(0, slot)).append(std::to_string(number)).append(pattern.substr(slot + 2));
}

// ---- One row ----

// The damage calculation draws once per press; a row must not depend on it.
class NoVariance final : public rtl::RandomSource {
public:
    std::int32_t draw(std::int32_t range) override { return range / 2; }
};

// Empties the columns that calculation writes.
void emptyColumns(MemoryWindow& window, Calculation calculation) {
    for (const SeriesColumn& column : seriesColumnTable) {
        if (column.writtenBy == calculation) window.setText(column.field, "");
    }
}

void addHint(std::string& hint, std::string_view text) {
    if (!hint.empty()) hint.append(hintJoint);
    hint.append(text);
}

// Runs one calculation; its notices, or its failure's box text (its columns
// then emptied), go into the hint.
template <typename Run>
void press(MemoryWindow& window, Calculation calculation, std::string& hint, Run&& run) {
    std::optional<std::string> boxText;
    try {
        run();
    } catch (const rtl::Failure& failure) {
        emptyColumns(window, calculation);
        boxText = form::errorBoxText(failure.text());
    }
    for (const std::string& notice : window.takeNotices()) addHint(hint, notice);
    if (boxText) addHint(hint, *boxText);
}

std::optional<double> readBack(const std::string& text, rtl::Separator separator) {
    if (text.empty()) return std::nullopt;
    try {
        return rtl::readNumber(text, separator);
    } catch (const rtl::Failure&) {
        return std::nullopt;  // "Unbesiegbar!"
    }
}

class RowRunner {
public:
    explicit RowRunner(const SeriesInputs& inputs)
        : inputs_(inputs), window_(inputs.separator, inputs.elementResistanceTicked) {}

    void run(const std::string& valueText, SeriesRow& row) {
        for (std::size_t i = 0; i < inputFields.size(); ++i) window_.setText(inputFields[i], inputs_.texts[i]);
        window_.setText(inputs_.varied, valueText);

        row.hint.clear();
        press(window_, Calculation::damage, row.hint, [&] { runDamageCalculation(window_, random_); });
        press(window_, Calculation::hitProbability, row.hint, [&] { runHitProbability(window_); });

        row.variedText = window_.shown(inputs_.varied);
        row.variedValue = rtl::readNumber(row.variedText, inputs_.separator);
        for (std::size_t c = 0; c < seriesColumns.size(); ++c) {
            row.texts[c] = window_.shown(seriesColumns[c]);
            row.values[c] = readBack(row.texts[c], inputs_.separator);
        }
    }

private:
    const SeriesInputs& inputs_;
    MemoryWindow window_;
    NoVariance random_;
};

}  // namespace

std::string& SeriesInputs::text(Field input) { return texts.at(inputIndex(input)); }
const std::string& SeriesInputs::text(Field input) const { return texts.at(inputIndex(input)); }

SeriesInputs startingInputs(rtl::Separator separator) {
    SeriesInputs inputs;
    for (Field input : inputFields) inputs.text(input) = form::control(form::mainWindow, fieldName(input)).caption;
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
    if (inputIndex(inputs.varied) == inputFields.size()) throw std::invalid_argument("not an input field");
    const auto values = rowValues(readRange(inputs));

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
    for (std::size_t i = 0; i < decimals.size(); ++i) runner.run(decimalText(decimals[i], separator), series.rows[i]);
    return series;
}

}  // namespace calc

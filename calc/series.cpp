#include "calc/series.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "calc/damage.h"
#include "calc/hit_probability.h"
#include "calc/memory_window.h"
#include "form/layout.h"
#include "form/text_rules.h"
#include "rtl/extended.h"
#include "rtl/failure.h"
#include "rtl/read_number.h"
#include "rtl/show_digits.h"

namespace calc {
namespace {

using rtl::Extended;

std::size_t inputIndex(Field input) {
    return static_cast<std::size_t>(std::find(inputFields.begin(), inputFields.end(), input) - inputFields.begin());
}

// ---- The row rule: von + i * Schritt <= bis, exactly ----

// a + b == s + t exactly (Knuth's two-sum, for any binary type rounding to nearest).
struct TwoSum {
    Extended s, t;
};
TwoSum twoSum(Extended a, Extended b) {
    const Extended s = a + b;
    const Extended bVirtual = s - a;
    const Extended aVirtual = s - bVirtual;
    return {s, (a - aVirtual) + (b - bVirtual)};
}

// The sign of a + b + c, exactly: the three grown into a non-overlapping
// expansion, whose largest non-zero part has the sum's sign.
int exactSign(Extended a, Extended b, Extended c) {
    const TwoSum ab = twoSum(a, b);
    const TwoSum low = twoSum(c, ab.t);
    const TwoSum high = twoSum(low.s, ab.s);
    for (Extended part : {high.s, high.t, low.t}) {
        if (part > 0) return 1;
        if (part < 0) return -1;
    }
    return 0;
}

// von + i * Schritt as an exact sum s + t: i * Schritt is exact in extended
// (64 bits hold a double's 53 times i's at most 11), and the extended range
// holds it.
TwoSum exactRowValue(std::size_t i, double from, double step) {
    return twoSum(Extended{from}, Extended{static_cast<double>(i)} * Extended{step});
}

bool rowExists(std::size_t i, double from, double step, double to) {
    const TwoSum value = exactRowValue(i, from, step);
    return exactSign(value.s, value.t, -Extended{to}) <= 0;
}

// ---- Showing a generated value ----

std::string written(const rtl::DecimalDigits& number, int kept, const std::string& separator) {
    int count = kept;
    while (count > 1 && number.digits[static_cast<std::size_t>(count - 1)] == '0') --count;
    const std::string_view digits(number.digits.data(), static_cast<std::size_t>(count));
    const int exponent = number.exponent;
    std::string text = number.negative ? "-" : "";
    if (exponent < -6 || exponent > 20) {
        text += digits[0];
        if (count > 1) text.append(separator).append(digits.substr(1));
        text.append("E").append(std::to_string(exponent));
    } else if (exponent < 0) {
        text.append("0").append(separator).append(static_cast<std::size_t>(-exponent - 1), '0').append(digits);
    } else {
        const auto whole = static_cast<std::size_t>(exponent) + 1;
        text.append(digits.substr(0, std::min(whole, digits.size())));
        if (whole > digits.size()) text.append(whole - digits.size(), '0');
        if (whole < digits.size()) text.append(separator).append(digits.substr(whole));
    }
    return text;
}

bool readsBackAs(const std::string& text, double value, rtl::Separator separator) {
    try {
        return rtl::readNumber(text, separator) == value;
    } catch (const rtl::Failure&) {
        return false;  // rounded up beyond the double range
    }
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

    void run(double value, SeriesRow& row) {
        for (std::size_t i = 0; i < inputFields.size(); ++i) window_.setText(inputFields[i], inputs_.texts[i]);
        window_.setText(inputs_.varied, valueText(value, inputs_.separator));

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
    for (Field input : inputFields) inputs.text(input) = form::control(fieldName(input)).caption;
    inputs.separator = separator;
    return inputs;
}

double seriesValue(double from, double step, std::size_t i) {
    // s rounds to the same double as s + t, unless s lies halfway between two
    // doubles: then t decides (or, when 0, ties go to even).
    const TwoSum exact = exactRowValue(i, from, step);
    const double nearest = rtl::store(exact.s);
    if (exact.t == 0 || Extended{nearest} == exact.s) return nearest;
    const double beyond = std::nextafter(nearest, exact.s > Extended{nearest} ? HUGE_VAL : -HUGE_VAL);
    const bool halfway = Extended{beyond} - exact.s == exact.s - Extended{nearest};
    const bool towardsBeyond = (exact.t > 0) == (beyond > nearest);
    return halfway && towardsBeyond ? beyond : nearest;
}

std::string valueText(double value, rtl::Separator separator) {
    if (value == 0) return "0";
    const std::string separatorText = rtl::utf8(separator);
    const rtl::DecimalDigits exact = rtl::decimalDigits(Extended{value});
    for (int kept = 1; kept < rtl::DecimalDigits::count; ++kept) {
        rtl::DecimalDigits rounded = exact;
        rtl::roundToDigits(rounded, kept);
        std::string text = written(rounded, kept, separatorText);
        if (readsBackAs(text, value, separator)) return text;
    }
    // 18 correctly rounded digits always read back as the double.
    return written(exact, rtl::DecimalDigits::count, separatorText);
}

Series computeSeries(const SeriesInputs& inputs) {
    if (inputIndex(inputs.varied) == inputFields.size()) throw std::invalid_argument("not an input field");
    const double from = rtl::readNumber(inputs.from, inputs.separator);
    const double to = rtl::readNumber(inputs.to, inputs.separator);
    const double step = rtl::readNumber(inputs.step, inputs.separator);

    Series series;
    series.varied = inputs.varied;
    if (!(step > 0)) {
        series.notice = stepNotPositiveNotice;
    } else if (from > to) {
        series.notice = fromAboveToNotice;
    } else if (rowExists(maxSeriesRows, from, step, to)) {
        series.notice = tooManyRowsNotice;
    }
    if (series.notice) return series;

    std::size_t count = 1;
    while (rowExists(count, from, step, to)) ++count;
    series.rows.resize(count);

    RowRunner runner(inputs);
    for (std::size_t i = 0; i < count; ++i) {
        runner.run(seriesValue(from, step, i), series.rows[i]);
    }
    return series;
}

}  // namespace calc

/*
 * Computes one matchup by pressing both calculations on an in-memory window. The runner loads the
 * input texts, empties the result fields, runs damage and then hit probability, and copies out
 * texts, read-back numbers and one joined hint. Both presses share the window, so the second reads
 * the input fields as the first left them. The windows are reused between runs, which is why
 * inputs and results are reset at the start of each run.
 */
#include "calc/matchup.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "calc/damage.h"
#include "calc/hit_probability.h"
#include "calc/memory_window.h"
#include "form/layout.h"
#include "form/text_rules.h"
#include "rtl/failure.h"
#include "rtl/random.h"
#include "rtl/read_number.h"

namespace calc {
namespace {

std::size_t inputIndex(Field input) {
    const auto at = std::find(inputFields.begin(), inputFields.end(), input);
    if (at == inputFields.end()) throw std::out_of_range("not an input field");
    return static_cast<std::size_t>(at - inputFields.begin());
}

// The damage calculation draws once per press; a row must not depend on it.
class NoVariance final : public rtl::RandomSource {
public:
    // Half the range, rounded down, so equal inputs give equal rows; a range of 21 yields 10.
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
    // Kept until the notices are added, so the hint lists what was shown before the failure ahead
    // of the failure itself.
    std::optional<std::string> boxText;
    try {
        run();
    } catch (const rtl::Failure& failure) {
        // The calculation may have written some results before it threw; emptying its columns
        // keeps a half-finished row from showing.
        emptyColumns(window, calculation);
        boxText = form::errorBoxText(failure.text());
    }
    // Taking the notices also clears them, so the next press cannot repeat them in its part of the
    // hint.
    for (const std::string& notice : window.takeNotices()) addHint(hint, notice);
    if (boxText) addHint(hint, *boxText);
}

std::optional<double> readBack(const std::string& text, rtl::Separator separator) {
    // A blank result is common and needs no exception to be recognised.
    if (text.empty()) return std::nullopt;
    try {
        return rtl::readNumber(text, separator);
    } catch (const rtl::Failure&) {
        return std::nullopt;  // "Unbesiegbar!"
    }
}

}  // namespace

std::string commandLineName(Field input) {
    // Drops the first character, so EATK becomes atk; only A to Z are lowered, independent of the
    // locale.
    std::string name(fieldName(input).substr(1));
    for (char& c : name) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return name;
}

std::string& Matchup::text(Field input) { return texts.at(inputIndex(input)); }
const std::string& Matchup::text(Field input) const { return texts.at(inputIndex(input)); }

Matchup startingMatchup() {
    Matchup matchup;
    for (Field input : inputFields) matchup.text(input) = form::control(form::mainWindow, fieldName(input)).caption;
    return matchup;
}

// One window for each state of the check box, so that a row never has to
// rebuild one.
struct MatchupRunner::State {
    explicit State(rtl::Separator separator) : separator(separator), clear(separator, false), ticked(separator, true) {}

    rtl::Separator separator;
    MemoryWindow clear;
    MemoryWindow ticked;
    NoVariance random;
};

MatchupRunner::MatchupRunner(rtl::Separator separator) : state_(std::make_unique<State>(separator)) {}
MatchupRunner::~MatchupRunner() = default;

void MatchupRunner::run(const Matchup& matchup, MatchupResult& result) {
    // A window's check box state is fixed at construction, so the tick selects the window.
    MemoryWindow& window = matchup.elementResistanceTicked ? state_->ticked : state_->clear;
    // Written on every run, because the previous run may have replaced a text with its limit.
    for (std::size_t i = 0; i < inputFields.size(); ++i) window.setText(inputFields[i], matchup.texts[i]);
    // As on a window just opened: a column no calculation writes stays empty.
    emptyColumns(window, Calculation::damage);
    emptyColumns(window, Calculation::hitProbability);

    result.hint.clear();
    press(window, Calculation::damage, result.hint, [&] { runDamageCalculation(window, state_->random); });
    press(window, Calculation::hitProbability, result.hint, [&] { runHitProbability(window); });

    // Read after both presses, so a text shows any limit that was applied.
    for (std::size_t i = 0; i < inputFields.size(); ++i) result.inputTexts[i] = window.shown(inputFields[i]);
    for (std::size_t c = 0; c < seriesColumns.size(); ++c) {
        result.texts[c] = window.shown(seriesColumns[c]);
        result.values[c] = readBack(result.texts[c], state_->separator);
    }
}

}  // namespace calc

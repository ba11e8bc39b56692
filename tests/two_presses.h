#pragma once
// The main window's two buttons pressed on a fresh fake window, as a user
// would: what a row computed in memory must equal, text for text.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "calc/damage.h"
#include "calc/hit_probability.h"
#include "calc/matchup.h"
#include "calc_case.h"
#include "random_sources.h"
#include "rtl/read_number.h"

namespace test {

struct Press {
    FakeWindow window;
    std::string hint;
    bool damageFailed = false;
    bool hitFailed = false;
};

// Types the matchup in, presses "&Schadensberechnung" (no variance) and then
// "Trefferw&ahrscheinlichkeit", and joins the notices and box texts in order.
inline Press pressBoth(const calc::Matchup& matchup, rtl::Separator separator) {
    Press press;
    press.window.separator = separator;
    press.window.ticked = matchup.elementResistanceTicked;
    for (Field field : calc::inputFields) press.window.setText(field, matchup.text(field));
    ConstantRandom random(20);
    const RunOutcome damage = runCatching([&] { calc::runDamageCalculation(press.window, random); });
    const std::size_t damageNotices = press.window.notices.size();
    const RunOutcome hit = runCatching([&] { calc::runHitProbability(press.window); });

    std::vector<std::string> hints(press.window.notices.begin(), press.window.notices.begin() + damageNotices);
    if (damage.failure) hints.push_back(*damage.failure + ".");
    hints.insert(hints.end(), press.window.notices.begin() + damageNotices, press.window.notices.end());
    if (hit.failure) hints.push_back(*hit.failure + ".");
    for (const std::string& text : hints) press.hint += (press.hint.empty() ? "" : " / ") + text;
    press.damageFailed = damage.failure.has_value();
    press.hitFailed = hit.failure.has_value();
    return press;
}

// A number shown beyond the double range ("3,5E308") has no value either.
inline std::optional<double> valueOf(const std::string& shown, rtl::Separator separator) {
    if (shown.empty() || shown == "Unbesiegbar!") return std::nullopt;
    std::optional<double> value;
    if (runCatching([&] { value = rtl::readNumber(shown, separator); }).failure) return std::nullopt;
    return value;
}

// The result columns, texts and values, and the hint are the presses'; a
// failed calculation's columns are empty.
inline void expectPressed(const std::array<std::string, calc::seriesColumns.size()>& texts,
                          const std::array<std::optional<double>, calc::seriesColumns.size()>& values,
                          const std::string& hint, const Press& press, rtl::Separator separator) {
    EXPECT_EQ(hint, press.hint);
    for (std::size_t col = 0; col < calc::seriesColumns.size(); ++col) {
        const Field column = calc::seriesColumns[col];
        const bool failed = column == Field::ETrefferwahrscheinlichkeit ? press.hitFailed : press.damageFailed;
        const std::string shown = failed ? "" : press.window.text(column);
        EXPECT_EQ(texts[col], shown) << calc::fieldName(column);
        EXPECT_EQ(values[col], valueOf(shown, separator)) << calc::fieldName(column);
    }
}

}  // namespace test

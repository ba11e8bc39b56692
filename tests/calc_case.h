#pragma once
// A table row for a calculation run: what is typed, what the fields show
// afterwards, and which notice or failure the run ends with.
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "fake_window.h"
#include "rtl/failure.h"

namespace test {

using calc::Field;
using FieldTexts = std::vector<std::pair<Field, const char*>>;

struct RunOutcome {
    std::optional<std::string> failure;
};

// Runs `run` on the window, catching the failure that ends it.
template <typename Run>
RunOutcome runCatching(Run&& run) {
    try {
        run();
        return {};
    } catch (const rtl::Failure& failure) {
        return {failure.text()};
    }
}

inline void typeInto(FakeWindow& window, const FieldTexts& texts) {
    for (auto [field, text] : texts) window.setText(field, text);
}

// Every field in `fields` shows what `expected` gives for it, or `fallback`
// when `expected` does not name it.
inline void expectTexts(const FakeWindow& window, const std::vector<Field>& fields,
                        const FieldTexts& expected, const FieldTexts& fallback) {
    auto lookup = [](const FieldTexts& texts, Field field) -> std::optional<std::string> {
        for (auto [f, text] : texts)
            if (f == field) return text;
        return std::nullopt;
    };
    for (Field field : fields) {
        const auto want = lookup(expected, field).value_or(lookup(fallback, field).value_or(""));
        EXPECT_EQ(window.text(field), want) << calc::fieldName(field);
    }
}

}  // namespace test

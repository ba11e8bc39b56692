/*
 * Lets a calculation run against plain members instead of a real window and real chance. A test
 * fills the fields, runs the calculation, and finds results written back into the same map, so an
 * output replaces whatever text stood there. The random source is separate and hands out its draws
 * in order, noting how it was asked.
 */
#pragma once
// A window for driving the calculations in tests: fields in a map, notices and
// focus recorded, and a random source that replays fixed draws.
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "calc/window.h"
#include "rtl/random.h"

namespace test {

class FakeWindow : public calc::Window {
public:
    std::map<calc::Field, std::string> fields;
    bool ticked = false;
    rtl::Separator separator = U',';
    std::optional<calc::Field> focused;
    std::vector<std::string> notices;

    std::string text(calc::Field field) const override {
        auto it = fields.find(field);
        return it == fields.end() ? std::string{} : it->second;
    }
    void setText(calc::Field field, std::string_view text) override { fields[field] = std::string(text); }
    bool elementResistanceTicked() const override { return ticked; }
    void focus(calc::Field field) override { focused = field; }
    void showNotice(std::string_view text) override { notices.emplace_back(text); }
    rtl::Separator decimalSeparator() const override { return separator; }
};

class FixedRandom : public rtl::RandomSource {
public:
    explicit FixedRandom(std::deque<std::int32_t> draws) : draws_(std::move(draws)) {}
    std::int32_t draw(std::int32_t range) override {
        ++count;
        lastRange = range;
        // Once the draws run out the answer is 0: with {3, 7}, four calls give 3, 7, 0, 0, and
        // count is 4. The range is recorded but not applied to the value.
        const std::int32_t value = draws_.empty() ? 0 : draws_.front();
        if (!draws_.empty()) draws_.pop_front();
        return value;
    }
    int count = 0;
    std::int32_t lastRange = 0;

private:
    std::deque<std::int32_t> draws_;
};

}  // namespace test

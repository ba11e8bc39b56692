#pragma once
// Random sources for the window tests: one that always draws the same
// value, and one whose draw fails.
#include <cstdint>
#include <string>
#include <utility>

#include "rtl/random.h"

namespace test {

// Draws 0 to 39; 20 gives a variance of 0 %.
class ConstantRandom final : public rtl::RandomSource {
public:
    explicit ConstantRandom(std::int32_t value) : value_(value) {}
    std::int32_t draw(std::int32_t) override { return value_; }
    void set(std::int32_t value) { value_ = value; }

private:
    std::int32_t value_;
};

// Throws an Exception with the text at every draw.
template <typename Exception>
class ThrowingRandom final : public rtl::RandomSource {
public:
    explicit ThrowingRandom(std::string text) : text_(std::move(text)) {}
    std::int32_t draw(std::int32_t) override { throw Exception(text_); }

private:
    std::string text_;
};

}  // namespace test

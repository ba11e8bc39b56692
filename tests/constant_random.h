#pragma once
// A random source for the window tests that always draws the same value,
// 0 to 39; 20 gives a variance of 0 %.
#include <cstdint>

#include "rtl/random.h"

namespace test {

class ConstantRandom final : public rtl::RandomSource {
public:
    explicit ConstantRandom(std::int32_t value) : value_(value) {}
    std::int32_t draw(std::int32_t) override { return value_; }
    void set(std::int32_t value) { value_ = value; }

private:
    std::int32_t value_;
};

}  // namespace test

#pragma once
// The pseudo-random generator behind the varied damage.
#include <cstdint>
#include <random>

namespace rtl {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform integer from 0 to range - 1 (range > 0).
    virtual std::int32_t draw(std::int32_t range) = 0;
};

// Seeded once from the clock when created.
class ClockRandom final : public RandomSource {
public:
    ClockRandom();
    std::int32_t draw(std::int32_t range) override;

private:
    std::mt19937 engine_;
};

}  // namespace rtl

/*
 * Draws bounded integers from one Mersenne Twister engine.
 */
#include "rtl/random.h"

#include <chrono>

namespace rtl {

ClockRandom::ClockRandom()
    : engine_(static_cast<std::mt19937::result_type>(
          std::chrono::high_resolution_clock::now().time_since_epoch().count())) {}

std::int32_t ClockRandom::draw(std::int32_t range) {
    // The distribution includes both bounds: range 6 gives 0 to 5.
    return std::uniform_int_distribution<std::int32_t>(0, range - 1)(engine_);
}

}  // namespace rtl

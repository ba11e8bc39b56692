#pragma once
// The stream's one source of chance: a seeded Mersenne Twister, whose output the
// standard fixes, so a seed gives the same inputs on every platform.
#include <cstddef>
#include <cstdint>
#include <random>
#include <iterator>

namespace stream {

class RandomBits {
public:
    explicit RandomBits(std::uint64_t seed) : engine_(seed) {}

    std::uint64_t next() { return engine_(); }

    // A number from 0 to count - 1; count > 0.
    std::size_t below(std::size_t count) { return static_cast<std::size_t>(engine_() % count); }

    // A number from low to high, both included.
    long long between(long long low, long long high) {
        return low + static_cast<long long>(engine_() % static_cast<std::uint64_t>(high - low + 1));
    }

    // True once in `times`.
    bool oneIn(std::size_t times) { return below(times) == 0; }

    std::uint8_t byte() { return static_cast<std::uint8_t>(engine_()); }
    char digit() { return static_cast<char>('0' + below(10)); }

    template <typename Choices>
    const auto& pick(const Choices& choices) {
        return choices[below(std::size(choices))];
    }

private:
    std::mt19937_64 engine_;
};

}  // namespace stream

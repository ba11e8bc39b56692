#pragma once
// 128-bit unsigned integers (g++ and clang, also for wasm) for exact products,
// quotients and digit arithmetic.
#include <bit>
#include <cstdint>

namespace rtl {

__extension__ typedef unsigned __int128 Wide;

// The number of bits up to the highest 1 bit; 0 for 0.
inline int bitWidth(Wide value) {
    const auto high = static_cast<std::uint64_t>(value >> 64);
    return high != 0 ? 64 + std::bit_width(high) : std::bit_width(static_cast<std::uint64_t>(value));
}

}  // namespace rtl

#pragma once
// Exact decimal texts for the number tests, made by schoolbook arithmetic.
#include <cstdint>
#include <string>

namespace test {

// The decimal digits of digits × factor^count, with as many factors at a time
// as stay below 10^9.
inline std::string timesPower(std::string digits, std::int64_t factor, int count) {
    while (count > 0) {
        std::int64_t chunk = 1;
        for (; count > 0 && chunk * factor < 1000000000; --count) chunk *= factor;
        std::int64_t carry = 0;
        for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
            const std::int64_t product = (*it - '0') * chunk + carry;
            *it = static_cast<char>('0' + product % 10);
            carry = product / 10;
        }
        for (; carry > 0; carry /= 10) digits.insert(digits.begin(), static_cast<char>('0' + carry % 10));
    }
    return digits;
}

}  // namespace test

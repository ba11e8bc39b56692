#pragma once
// An Extended's fields in the x87 layout (rtl/x87_format.h), read from and
// written to either extended type.
#include <cstdint>
#include <cstring>

#include "rtl/extended.h"
#include "rtl/x87_format.h"

namespace rtl::x87 {

struct Fields {
    std::uint64_t significand;
    std::uint16_t signAndExponent;
    friend bool operator==(const Fields&, const Fields&) = default;
};

// Only for the two extended types: any other argument (a double, say) would
// otherwise convert silently to long double and read the wrong bytes.
template <typename T>
Fields fieldsOf(T) = delete;

inline Fields fieldsOf(SoftExtended value) { return {value.significand(), value.signAndExponent()}; }

// Where long double is the x87's format, its first ten bytes are the fields.
inline Fields fieldsOf(long double value) {
    Fields fields{};
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    std::memcpy(&fields.significand, bytes, sizeof fields.significand);
    std::memcpy(&fields.signAndExponent, bytes + sizeof fields.significand, sizeof fields.signAndExponent);
    return fields;
}

inline long double longDoubleFromFields(std::uint64_t significand, std::uint16_t signAndExponent) {
    long double value = 0;  // also clears the padding after the ten bytes
    auto* bytes = reinterpret_cast<unsigned char*>(&value);
    std::memcpy(bytes, &significand, sizeof significand);
    std::memcpy(bytes + sizeof significand, &signAndExponent, sizeof signAndExponent);
    return value;
}

inline Extended fromFields(std::uint64_t significand, std::uint16_t signAndExponent) {
#if RTL_SOFT_EXTENDED
    return Extended::fromFields(significand, signAndExponent);
#else
    return longDoubleFromFields(significand, signAndExponent);
#endif
}

}  // namespace rtl::x87

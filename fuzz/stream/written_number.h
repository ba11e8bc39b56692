#pragma once
// A decimal written as a number text in one of its many forms: blanks, signs,
// the separator anywhere (leading zeros after it), and an exponent in any
// spelling that keeps the value, now and then one too long to be read.
#include <string>
#include <string_view>

#include "decimal.h"
#include "random_bits.h"

namespace stream {

std::string writtenNumber(const ref::Decimal& d, std::string_view separator, RandomBits& random);

}  // namespace stream

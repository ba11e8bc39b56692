#pragma once
// Inputs that are number texts aimed at where reading and showing can go wrong:
// ties between two doubles or two extended values, the edges of the double and
// extended ranges, the 10th and 18th digit of showing, digit strings past the
// digits that reading keeps, each written with any separator and exponent form.
#include <span>
#include <string>
#include <vector>

#include "decimal.h"
#include "random_bits.h"

namespace stream {

class NumberTexts {
public:
    // Digit strings among the tokens serve as leading digits.
    explicit NumberTexts(std::span<const std::string> tokens);

    // A steering byte for reading or for showing the nearest extended value,
    // then the text.
    std::string next(RandomBits& random) const;

private:
    ref::Decimal aimedDecimal(RandomBits& random) const;
    ref::Decimal aimedAtOrder(RandomBits& random) const;

    std::vector<std::string> digitTokens_;
    std::vector<ref::Decimal> boundaries_;
};

}  // namespace stream

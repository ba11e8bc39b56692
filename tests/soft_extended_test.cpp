// SoftExtended against the processor's own x87 long double, bit for bit, over
// reproducible operands (tests/extended_operands.h). A failure prints the
// operands in hex (sign and exponent, then significand) and the seed.
// SOFT_EXTENDED_OPERATIONS sets the number of operations for each operation
// (10 million unless set; a tenth of that for the checked operations, whose
// failures are exceptions), SOFT_EXTENDED_SEED the seed.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <ostream>
#include <string>
#include <type_traits>

#include "rtl/extended.h"
#include "rtl/failure.h"
#include "rtl/soft_extended.h"
#include "tests/extended_operands.h"

namespace {

using rtl::SoftExtended;
using test::ExtendedBits;
using Hard = long double;

static_assert(std::numeric_limits<Hard>::digits == 64, "the comparison needs the x87's long double");
static_assert(std::is_trivially_copyable_v<SoftExtended> && sizeof(SoftExtended) <= 16);

ExtendedBits bitsOf(SoftExtended value) { return {value.significand(), value.signAndExponent()}; }
ExtendedBits bitsOf(Hard value) {
    ExtendedBits bits;
    std::memcpy(&bits.significand, &value, sizeof bits.significand);
    std::memcpy(&bits.signAndExponent, reinterpret_cast<const char*>(&value) + sizeof bits.significand, sizeof bits.signAndExponent);
    return bits;
}
SoftExtended softOf(ExtendedBits bits) { return SoftExtended::fromFields(bits.significand, bits.signAndExponent); }
Hard hardOf(ExtendedBits bits) {
    Hard value = 0;
    std::memcpy(&value, &bits.significand, sizeof bits.significand);
    std::memcpy(reinterpret_cast<char*>(&value) + sizeof bits.significand, &bits.signAndExponent, sizeof bits.signAndExponent);
    return value;
}

std::uint64_t environmentNumber(const char* name, std::uint64_t otherwise) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 0) : otherwise;
}
const std::uint64_t operations = environmentNumber("SOFT_EXTENDED_OPERATIONS", 10'000'000);
const std::uint64_t seed = environmentNumber("SOFT_EXTENDED_SEED", 20261225);

std::string hex(std::uint64_t bits) {
    char text[24];
    std::snprintf(text, sizeof text, "%016llX", static_cast<unsigned long long>(bits));
    return text;
}

// Counts mismatches and reports the first few; true once enough are reported.
class Mismatches {
public:
    bool report(const std::string& what) {
        if (count_++ < 5) ADD_FAILURE() << what << "  (seed " << seed << ")";
        return count_ >= 5;
    }

private:
    std::uint64_t count_ = 0;
};

template <typename SoftOp, typename HardOp>
struct Binary {
    const char* name;
    test::Pairing pairing;
    SoftOp soft;
    HardOp hard;
};

using Arithmetic = Binary<SoftExtended (*)(SoftExtended, SoftExtended), Hard (*)(Hard, Hard)>;
using Comparison = Binary<bool (*)(SoftExtended, SoftExtended), bool (*)(Hard, Hard)>;

const Arithmetic arithmetic[] = {
    {"Add", test::Pairing::sum, [](SoftExtended a, SoftExtended b) { return a + b; }, [](Hard a, Hard b) { return a + b; }},
    {"Subtract", test::Pairing::sum, [](SoftExtended a, SoftExtended b) { return a - b; }, [](Hard a, Hard b) { return a - b; }},
    {"Multiply", test::Pairing::product, [](SoftExtended a, SoftExtended b) { return a * b; }, [](Hard a, Hard b) { return a * b; }},
    {"Divide", test::Pairing::quotient, [](SoftExtended a, SoftExtended b) { return a / b; }, [](Hard a, Hard b) { return a / b; }},
};

const Comparison comparisons[] = {
    {"Equal", test::Pairing::sum, [](SoftExtended a, SoftExtended b) { return a == b; }, [](Hard a, Hard b) { return a == b; }},
    {"NotEqual", test::Pairing::sum, [](SoftExtended a, SoftExtended b) { return a != b; }, [](Hard a, Hard b) { return a != b; }},
    {"Less", test::Pairing::sum, [](SoftExtended a, SoftExtended b) { return a < b; }, [](Hard a, Hard b) { return a < b; }},
    {"LessOrEqual", test::Pairing::sum, [](SoftExtended a, SoftExtended b) { return a <= b; }, [](Hard a, Hard b) { return a <= b; }},
    {"Greater", test::Pairing::sum, [](SoftExtended a, SoftExtended b) { return a > b; }, [](Hard a, Hard b) { return a > b; }},
    {"GreaterOrEqual", test::Pairing::sum, [](SoftExtended a, SoftExtended b) { return a >= b; }, [](Hard a, Hard b) { return a >= b; }},
};

template <typename SoftOp, typename HardOp>
void PrintTo(const Binary<SoftOp, HardOp>& op, std::ostream* out) { *out << op.name; }

template <typename Operation>
std::string nameOf(const testing::TestParamInfo<Operation>& info) { return info.param.name; }

// Each operation draws from its own stream (the seed mixed with its name by
// FNV-1a), so that one can be replayed alone.
test::ExtendedOperands operandsFor(const char* name) {
    std::uint64_t mixed = 0xCBF29CE484222325 ^ seed;
    for (const char* c = name; *c != '\0'; ++c) mixed = (mixed ^ static_cast<unsigned char>(*c)) * 0x100000001B3;
    return test::ExtendedOperands(mixed);
}

class ArithmeticTest : public testing::TestWithParam<Arithmetic> {};

TEST_P(ArithmeticTest, MatchesTheX87BitForBit) {
    const Arithmetic& op = GetParam();
    test::ExtendedOperands operands = operandsFor(op.name);
    Mismatches mismatches;
    for (std::uint64_t i = 0; i < operations; ++i) {
        const auto [a, b] = operands.pair(op.pairing);
        const ExtendedBits soft = bitsOf(op.soft(softOf(a), softOf(b)));
        const ExtendedBits hard = bitsOf(op.hard(hardOf(a), hardOf(b)));
        if (soft != hard && mismatches.report(std::string(op.name) + " " + hex(a) + " " + hex(b) + ": " + hex(soft) +
                                              ", the x87 gives " + hex(hard) + " (operation " + std::to_string(i) + ")")) {
            break;
        }
    }
}
INSTANTIATE_TEST_SUITE_P(SoftExtended, ArithmeticTest, testing::ValuesIn(arithmetic), nameOf<Arithmetic>);

class ComparisonTest : public testing::TestWithParam<Comparison> {};

TEST_P(ComparisonTest, MatchesTheX87) {
    const Comparison& op = GetParam();
    test::ExtendedOperands operands = operandsFor(op.name);
    Mismatches mismatches;
    for (std::uint64_t i = 0; i < operations; ++i) {
        const auto [a, b] = operands.pair(op.pairing);
        const bool soft = op.soft(softOf(a), softOf(b));
        const bool hard = op.hard(hardOf(a), hardOf(b));
        if (soft != hard && mismatches.report(std::string(op.name) + " " + hex(a) + " " + hex(b) + ": " +
                                              (soft ? "true" : "false") + " (operation " + std::to_string(i) + ")")) {
            break;
        }
    }
}
INSTANTIATE_TEST_SUITE_P(SoftExtended, ComparisonTest, testing::ValuesIn(comparisons), nameOf<Comparison>);

// One-operand operations: operand to result, both as bits.
template <typename Draw, typename Check>
void compareUnary(const char* name, Draw draw, Check check) {
    test::ExtendedOperands operands = operandsFor(name);
    Mismatches mismatches;
    for (std::uint64_t i = 0; i < operations; ++i) {
        const auto operand = draw(operands);
        const auto [soft, hard, shown] = check(operand);
        if (soft != hard && mismatches.report(std::string(name) + " " + shown + ": " + hex(soft) + ", the x87 gives " +
                                              hex(hard) + " (operation " + std::to_string(i) + ")")) {
            break;
        }
    }
}

struct Unary {
    std::uint64_t soft, hard;
    std::string operand;
};
struct UnaryExtended {
    ExtendedBits soft, hard;
    std::string operand;
};

TEST(SoftExtendedUnary, StoreToDoubleMatchesTheX87) {
    compareUnary("StoreToDouble", [](test::ExtendedOperands& o) { return o.one(); }, [](ExtendedBits x) {
        return Unary{std::bit_cast<std::uint64_t>(static_cast<double>(softOf(x))),
                     std::bit_cast<std::uint64_t>(static_cast<double>(hardOf(x))), test::hex(x)};
    });
}

TEST(SoftExtendedUnary, CeilMatchesTheX87) {
    compareUnary("Ceil", [](test::ExtendedOperands& o) { return o.one(); }, [](ExtendedBits x) {
        return UnaryExtended{bitsOf(rtl::ceil(softOf(x))), bitsOf(std::ceil(hardOf(x))), test::hex(x)};
    });
}

TEST(SoftExtendedUnary, NegateMatchesTheX87) {
    compareUnary("Negate", [](test::ExtendedOperands& o) { return o.one(); }, [](ExtendedBits x) {
        return UnaryExtended{bitsOf(-softOf(x)), bitsOf(-hardOf(x)), test::hex(x)};
    });
}

TEST(SoftExtendedUnary, FromDoubleMatchesTheX87) {
    compareUnary("FromDouble", [](test::ExtendedOperands& o) { return o.doubleBits(); }, [](std::uint64_t bits) {
        const double value = std::bit_cast<double>(bits);
        return UnaryExtended{bitsOf(SoftExtended(value)), bitsOf(Hard(value)), hex(bits)};
    });
}

TEST(SoftExtendedUnary, FromInt32MatchesTheX87) {
    compareUnary("FromInt32", [](test::ExtendedOperands& o) { return o.int32(); }, [](std::int32_t value) {
        return UnaryExtended{bitsOf(SoftExtended(value)), bitsOf(Hard(value)), std::to_string(value)};
    });
}

TEST(SoftExtendedUnary, ClassificationMatchesTheLongDoubleOnes) {
    compareUnary("Classify", [](test::ExtendedOperands& o) { return o.one(); }, [](ExtendedBits x) {
        const auto classes = [](auto value) {
            return std::uint64_t{rtl::isNan(value)} | std::uint64_t{rtl::isInf(value)} << 1 |
                   std::uint64_t{rtl::isFinite(value)} << 2 | std::uint64_t{rtl::signBit(value)} << 3;
        };
        return Unary{classes(softOf(x)), classes(hardOf(x)), test::hex(x)};
    });
}

// Most operands fail, and a failure costs an exception: a tenth as many.
const std::uint64_t checkedOperations = operations / 10;

// What a checked operation gives: its failure's text, or the result's bits.
std::string outcomeOf(auto&& operation) {
    try {
        return "result " + operation();
    } catch (const rtl::Failure& failure) {
        return failure.text();
    }
}

TEST(SoftExtendedFailures, DivideFailsAsOnTheX87) {
    test::ExtendedOperands operands = operandsFor("CheckedDivide");
    Mismatches mismatches;
    for (std::uint64_t i = 0; i < checkedOperations; ++i) {
        const auto [a, b] = operands.pair(test::Pairing::quotient);
        const std::string soft = outcomeOf([&] { return test::hex(bitsOf(rtl::checkedDivide(softOf(a), softOf(b)))); });
        const std::string hard = outcomeOf([&] { return test::hex(bitsOf(rtl::checkedDivide(hardOf(a), hardOf(b)))); });
        if (soft != hard && mismatches.report("divide " + test::hex(a) + " " + test::hex(b) + ": " + soft + ", the x87 gives " + hard)) break;
    }
}

TEST(SoftExtendedFailures, StoreFailsAsOnTheX87) {
    test::ExtendedOperands operands = operandsFor("CheckedStore");
    Mismatches mismatches;
    for (std::uint64_t i = 0; i < checkedOperations; ++i) {
        const ExtendedBits x = operands.one();
        const std::string soft = outcomeOf([&] { return hex(std::bit_cast<std::uint64_t>(rtl::checkedStore(softOf(x)))); });
        const std::string hard = outcomeOf([&] { return hex(std::bit_cast<std::uint64_t>(rtl::checkedStore(hardOf(x)))); });
        if (soft != hard && mismatches.report("store " + test::hex(x) + ": " + soft + ", the x87 gives " + hard)) break;
    }
}

TEST(SoftExtendedLimits, AreTheLongDoubleOnes) {
    using Soft = std::numeric_limits<SoftExtended>;
    using Long = std::numeric_limits<Hard>;
    struct Case { const char* name; SoftExtended soft; Hard hard; };
    const Case cases[] = {
        {"max", Soft::max(), Long::max()}, {"min", Soft::min(), Long::min()},
        {"lowest", Soft::lowest(), Long::lowest()}, {"epsilon", Soft::epsilon(), Long::epsilon()},
        {"round_error", Soft::round_error(), Long::round_error()}, {"denorm_min", Soft::denorm_min(), Long::denorm_min()},
        {"infinity", Soft::infinity(), Long::infinity()}, {"quiet_NaN", Soft::quiet_NaN(), Long::quiet_NaN()},
        {"signaling_NaN", Soft::signaling_NaN(), Long::signaling_NaN()},
    };
    for (const Case& c : cases) EXPECT_EQ(bitsOf(c.soft), bitsOf(c.hard)) << c.name;
    EXPECT_EQ(bitsOf(SoftExtended{}), bitsOf(Hard{0}));
    static_assert(Soft::digits == Long::digits && Soft::min_exponent == Long::min_exponent &&
                  Soft::max_exponent == Long::max_exponent && Soft::digits10 == Long::digits10 &&
                  Soft::max_digits10 == Long::max_digits10 && Soft::has_denorm == Long::has_denorm);
}

}  // namespace

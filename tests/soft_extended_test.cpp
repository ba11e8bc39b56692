// SoftExtended against the processor's own x87 long double, bit for bit, over
// reproducible operands (tests/extended_operands.h). A failure prints the
// operands in hex (sign and exponent, then significand) and the seed.
// SOFT_EXTENDED_OPERATIONS sets the number of operations for each operation
// (10 million unless set; a tenth of that for the checked operations, whose
// failures are exceptions), SOFT_EXTENDED_SEED the seed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <string>
#include <type_traits>
#include <utility>

#include "rtl/extended.h"
#include "rtl/failure.h"
#include "rtl/soft_extended.h"
#include "tests/extended_operands.h"

namespace {

using rtl::SoftExtended;
using test::ExtendedBits;
using Hard = long double;

static_assert(std::numeric_limits<Hard>::digits == 64, "the comparison needs the x87's long double");
// The tests pass it by value; a member that makes it larger than 16 bytes or gives it a copy of
// its own stops the build here.
static_assert(std::is_trivially_copyable_v<SoftExtended> && sizeof(SoftExtended) <= 16);

using test::fieldsOf;
using test::hardOf;
using test::doubleBits;
using test::doubleOfBits;
using test::softOf;

// An unset or empty variable gives `otherwise`. Base 0 takes the number as C writes it: 0x10 is
// 16, 010 is octal and so 8.
std::uint64_t environmentNumber(const char* name, std::uint64_t otherwise) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 0) : otherwise;
}
// Read before main, in the order of definition within this file, so that checkedOperations below
// can be worked out from operations.
const std::uint64_t operations = environmentNumber("SOFT_EXTENDED_OPERATIONS", 10'000'000);
const std::uint64_t seed = environmentNumber("SOFT_EXTENDED_SEED", 20261225);

// What the two types gave, readably.
std::string shown(const ExtendedBits& bits) { return test::hex(bits); }
std::string shown(std::uint64_t bits) {
    char text[24];
    std::snprintf(text, sizeof text, "%016llX", static_cast<unsigned long long>(bits));
    return text;
}
std::string shown(bool value) { return value ? "true" : "false"; }
// The text has to arrive as a std::string: a char pointer would rather convert to bool and print
// as true.
std::string shown(const std::string& text) { return text; }
std::string shown(std::int32_t value) { return std::to_string(value); }
std::string shown(const std::pair<ExtendedBits, ExtendedBits>& pair) { return shown(pair.first) + " " + shown(pair.second); }

// The results of one operation on both types.
template <typename Result>
struct Outcome {
    Result soft, hard;
};
// Both arguments must be of one Result type, so a SoftExtended and a long double are first reduced
// to bits, text or a truth value, which == can compare.
template <typename Result>
Outcome<Result> outcome(Result soft, Result hard) { return {soft, hard}; }

// Each operation draws from its own stream (the seed mixed with its name by
// FNV-1a), so that one can be replayed alone.
test::ExtendedOperands operandsFor(const char* name) {
    // The cast keeps a character above 0x7F from being sign-extended into the hash's upper bits.
    // The stream depends on the name and the seed alone, so renaming an operation gives it other
    // operands.
    std::uint64_t mixed = 0xCBF29CE484222325 ^ seed;
    for (const char* c = name; *c != '\0'; ++c) mixed = (mixed ^ static_cast<unsigned char>(*c)) * 0x100000001B3;
    return test::ExtendedOperands(mixed);
}

// Runs `count` operations on drawn operands; reports the first few mismatches
// and stops.
template <typename Draw, typename Run>
void compareWithTheX87(const char* name, std::uint64_t count, Draw draw, Run run) {
    // Each operand is drawn once, and `run` gives it to both types. The stream starts anew on each
    // call, so the same name and seed repeat the same operands and a smaller count runs the
    // beginning of the same sequence: the operation i of a failure is reached again with any count
    // above i.
    test::ExtendedOperands operands = operandsFor(name);
    std::uint64_t mismatches = 0;
    for (std::uint64_t i = 0; i < count && mismatches < 5; ++i) {
        const auto operand = draw(operands);
        const auto result = run(operand);
        if (result.soft == result.hard) continue;
        ++mismatches;
        // ADD_FAILURE marks the test as failed without leaving the loop, so up to five mismatches
        // are shown; the fifth ends it.
        ADD_FAILURE() << name << " " << shown(operand) << ": " << shown(result.soft) << ", the x87 gives "
                      << shown(result.hard) << " (operation " << i << ", seed " << seed << ")";
    }
}

ExtendedBits drawnOne(test::ExtendedOperands& operands) { return operands.one(); }

// One operation in both types, as plain function pointers: the lambdas in the tables capture
// nothing and convert to them. All entries of a table thus have one type, which the parameterized
// tests need.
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

// Each relation is run on its own, since with a NaN an ordering cannot be had by negating its
// opposite: a < b and a >= b are both false.
const Comparison comparisons[] = {
    {"Equal", test::Pairing::sum, [](SoftExtended a, SoftExtended b) { return a == b; }, [](Hard a, Hard b) { return a == b; }},
    {"NotEqual", test::Pairing::sum, [](SoftExtended a, SoftExtended b) { return a != b; }, [](Hard a, Hard b) { return a != b; }},
    {"Less", test::Pairing::sum, [](SoftExtended a, SoftExtended b) { return a < b; }, [](Hard a, Hard b) { return a < b; }},
    {"LessOrEqual", test::Pairing::sum, [](SoftExtended a, SoftExtended b) { return a <= b; }, [](Hard a, Hard b) { return a <= b; }},
    {"Greater", test::Pairing::sum, [](SoftExtended a, SoftExtended b) { return a > b; }, [](Hard a, Hard b) { return a > b; }},
    {"GreaterOrEqual", test::Pairing::sum, [](SoftExtended a, SoftExtended b) { return a >= b; }, [](Hard a, Hard b) { return a >= b; }},
};

// googletest finds this by argument-dependent lookup and shows a failing parameter by its name;
// without it the entry would be printed as raw bytes.
template <typename SoftOp, typename HardOp>
void PrintTo(const Binary<SoftOp, HardOp>& op, std::ostream* out) { *out << op.name; }

// Becomes the last part of a test's name, as in
// SoftExtended/ArithmeticTest.MatchesTheX87BitForBit/Add. googletest needs it unique within a
// table and free of blanks and punctuation.
template <typename Operation>
std::string nameOf(const testing::TestParamInfo<Operation>& info) { return info.param.name; }

// A result as compared: an extended value's bits, or a truth value.
ExtendedBits compared(SoftExtended value) { return fieldsOf(value); }
ExtendedBits compared(Hard value) { return fieldsOf(value); }
// With this overload compareBinary serves both tables: a truth value passes through, while an
// extended result becomes bits, so that a NaN result equals the same NaN.
bool compared(bool value) { return value; }

template <typename SoftOp, typename HardOp>
void compareBinary(const Binary<SoftOp, HardOp>& op) {
    const auto draw = [&](test::ExtendedOperands& operands) { return operands.pair(op.pairing); };
    compareWithTheX87(op.name, operations, draw, [&](const std::pair<ExtendedBits, ExtendedBits>& pair) {
        const auto [a, b] = pair;
        return outcome(compared(op.soft(softOf(a), softOf(b))), compared(op.hard(hardOf(a), hardOf(b))));
    });
}

class ArithmeticTest : public testing::TestWithParam<Arithmetic> {};
TEST_P(ArithmeticTest, MatchesTheX87BitForBit) { compareBinary(GetParam()); }
INSTANTIATE_TEST_SUITE_P(SoftExtended, ArithmeticTest, testing::ValuesIn(arithmetic), nameOf<Arithmetic>);

class ComparisonTest : public testing::TestWithParam<Comparison> {};
TEST_P(ComparisonTest, MatchesTheX87) { compareBinary(GetParam()); }
INSTANTIATE_TEST_SUITE_P(SoftExtended, ComparisonTest, testing::ValuesIn(comparisons), nameOf<Comparison>);

TEST(SoftExtendedUnary, StoreToDoubleMatchesTheX87) {
    compareWithTheX87("StoreToDouble", operations, drawnOne, [](ExtendedBits x) {
        return outcome(doubleBits(static_cast<double>(softOf(x))), doubleBits(static_cast<double>(hardOf(x))));
    });
}

TEST(SoftExtendedUnary, CeilMatchesTheX87) {
    compareWithTheX87("Ceil", operations, drawnOne, [](ExtendedBits x) {
        // The reference here is std::ceil on the long double, not rtl's own overload for it.
        return outcome(fieldsOf(rtl::ceil(softOf(x))), fieldsOf(std::ceil(hardOf(x))));
    });
}

TEST(SoftExtendedUnary, NegateMatchesTheX87) {
    compareWithTheX87("Negate", operations, drawnOne, [](ExtendedBits x) {
        return outcome(fieldsOf(-softOf(x)), fieldsOf(-hardOf(x)));
    });
}

TEST(SoftExtendedUnary, FromDoubleMatchesTheX87) {
    const auto draw = [](test::ExtendedOperands& operands) { return operands.doubleBits(); };
    compareWithTheX87("FromDouble", operations, draw, [](std::uint64_t bits) {
        // The operand travels as bits up to here, so a failure prints it in hex and a NaN keeps
        // its payload in the report.
        const double value = doubleOfBits(bits);
        return outcome(fieldsOf(SoftExtended(value)), fieldsOf(Hard(value)));
    });
}

TEST(SoftExtendedUnary, FromInt32MatchesTheX87) {
    const auto draw = [](test::ExtendedOperands& operands) { return operands.int32(); };
    compareWithTheX87("FromInt32", operations, draw, [](std::int32_t value) {
        return outcome(fieldsOf(SoftExtended(value)), fieldsOf(Hard(value)));
    });
}

TEST(SoftExtendedUnary, ClassificationMatchesTheLongDoubleOnes) {
    const auto classes = [](auto value) {
        // Four answers in one word, one bit each: a value that is only infinite and negative gives
        // 2 + 8 = 10, shown as ...0A. One mismatch then tells all four.
        return std::uint64_t{rtl::isNan(value)} | std::uint64_t{rtl::isInf(value)} << 1 |
               std::uint64_t{rtl::isFinite(value)} << 2 | std::uint64_t{rtl::signBit(value)} << 3;
    };
    compareWithTheX87("Classify", operations, drawnOne, [&](ExtendedBits x) {
        return outcome(classes(softOf(x)), classes(hardOf(x)));
    });
}

// Most operands fail, and a failure costs an exception: a tenth as many.
const std::uint64_t checkedOperations = operations / 10;

// What a checked operation gives: its failure's text, or the result's bits.
std::string outcomeOf(auto&& operation) {
    // The prefix keeps a result's text from being taken for a failure's. Both types must therefore
    // fail on the same operands and with the same text. An exception of another kind is not caught
    // here and fails the test.
    try {
        return "result " + shown(operation());
    } catch (const rtl::Failure& failure) {
        return failure.text();
    }
}

TEST(SoftExtendedFailures, DivideFailsAsOnTheX87) {
    const auto draw = [](test::ExtendedOperands& operands) { return operands.pair(test::Pairing::quotient); };
    compareWithTheX87("CheckedDivide", checkedOperations, draw, [](const std::pair<ExtendedBits, ExtendedBits>& pair) {
        const auto [a, b] = pair;
        // Each side runs in its own outcomeOf, so a failure of the first does not keep the second
        // from running.
        return outcome(outcomeOf([&] { return fieldsOf(rtl::checkedDivide(softOf(a), softOf(b))); }),
                       outcomeOf([&] { return fieldsOf(rtl::checkedDivide(hardOf(a), hardOf(b))); }));
    });
}

TEST(SoftExtendedFailures, StoreFailsAsOnTheX87) {
    compareWithTheX87("CheckedStore", checkedOperations, drawnOne, [](ExtendedBits x) {
        return outcome(outcomeOf([&] { return doubleBits(rtl::checkedStore(softOf(x))); }),
                       outcomeOf([&] { return doubleBits(rtl::checkedStore(hardOf(x))); }));
    });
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
    // Compared as bits, since a NaN would not equal itself as a value, and the quiet and the
    // signalling one are told apart only there.
    for (const Case& c : cases) EXPECT_EQ(fieldsOf(c.soft), fieldsOf(c.hard)) << c.name;
    EXPECT_EQ(fieldsOf(SoftExtended{}), fieldsOf(Hard{0}));
    // These constants are settled at compile time, so a difference stops the build rather than
    // failing a test.
    static_assert(Soft::digits == Long::digits && Soft::min_exponent == Long::min_exponent &&
                  Soft::max_exponent == Long::max_exponent && Soft::digits10 == Long::digits10 &&
                  Soft::max_digits10 == Long::max_digits10 && Soft::has_denorm == Long::has_denorm);
}

}  // namespace

// The reference's reading, pinned by hand-made cases.
#include <cstring>
#include <string>
#include <string_view>

#include "expect.h"
#include "finding.h"
#include "reference_read.h"

namespace selfcheck {
namespace {

using ref::ReadKind;

// One text and what reading it must give. The value is compared only when the kind is a value; the
// other rows carry 0 to fill the field.
struct ReadCase {
    std::string_view text;
    std::string_view separator;
    ReadKind kind;
    double value;
};

// Equals 2^1024 - 2^971. The halfway point to 2^1024 is the long integer ending in 792 in the
// table: that tie goes to the even side and overflows, while the integer one lower still reads as
// this value.
constexpr double maxDouble = 0x1.fffffffffffffp+1023;
// The smallest positive double, about 4.94E-324. Decimals above half of it read as this value;
// half of it exactly is a tie and goes to zero.
constexpr double minSubnormal = 0x1p-1074;

// Rows that look alike can fail for different reasons. 1E4990 is well formed but lies beyond the
// extended range, while 1E5000 has a digit left over once the exponent is 500; hence 0E4999 is
// zero and 0E5000 is not a number. 9007199254740993 is 2^53 + 1, a tie that goes down to the even
// neighbour, and one non-zero digit far behind the separator is enough to send it up. The literal
// "1\xC2\xB7" "5" is split because a hex escape would otherwise swallow the 5.
constexpr ReadCase readCases[] = {
    // the syntax
    {"5", ",", ReadKind::value, 5},
    {"  +5  ", ",", ReadKind::value, 5},
    {"-5,25", ",", ReadKind::value, -5.25},
    {"5,", ",", ReadKind::value, 5},
    {",5", ",", ReadKind::value, 0.5},
    {",", ",", ReadKind::value, 0},
    {"-,", ",", ReadKind::value, -0.0},
    {"-0", ",", ReadKind::value, -0.0},
    {"+,E7", ",", ReadKind::value, 0},
    {"5E", ",", ReadKind::value, 5},
    {"5e+", ",", ReadKind::value, 5},
    {"5E-", ",", ReadKind::value, 5},
    {"5E-1 ", ",", ReadKind::value, 0.5},
    {"1.5", ".", ReadKind::value, 1.5},
    {"1\xC2\xB7" "5", "\xC2\xB7", ReadKind::value, 1.5},
    {"", ",", ReadKind::notANumber, 0},
    {"   ", ",", ReadKind::notANumber, 0},
    {"-", ",", ReadKind::notANumber, 0},
    {"- 5", ",", ReadKind::notANumber, 0},
    {"5 5", ",", ReadKind::notANumber, 0},
    {"1.5", ",", ReadKind::notANumber, 0},
    {"1,5,", ",", ReadKind::notANumber, 0},
    {"1.000,5", ",", ReadKind::notANumber, 0},
    {"E5", ",", ReadKind::notANumber, 0},
    {"5x", ",", ReadKind::notANumber, 0},
    {"\t5", ",", ReadKind::notANumber, 0},
    {"5E+-1", ",", ReadKind::notANumber, 0},
    {"1\xC2", "\xC2\xB7", ReadKind::notANumber, 0},
    // exponent digits are taken while the exponent is below 500
    {"1E0000000000000000000000005", ",", ReadKind::value, 1e5},
    {"1E499", ",", ReadKind::overflow, 0},
    {"1E500", ",", ReadKind::overflow, 0},
    {"1E4931", ",", ReadKind::overflow, 0},
    {"1E4990", ",", ReadKind::notANumber, 0},
    {"1E4999", ",", ReadKind::notANumber, 0},
    {"1E5000", ",", ReadKind::notANumber, 0},
    {"0E4999", ",", ReadKind::value, 0},
    {"0E5000", ",", ReadKind::notANumber, 0},
    {"1E-500", ",", ReadKind::value, 0},
    {"-1E-4999", ",", ReadKind::value, -0.0},
    {"1E-5000", ",", ReadKind::notANumber, 0},
    {"0,0000000001E4942", ",", ReadKind::overflow, 0},
    // the double range
    {"1,7976931348623157E308", ",", ReadKind::value, maxDouble},
    {"1,7976931348623158E308", ",", ReadKind::value, maxDouble},
    {"1,7976931348623159E308", ",", ReadKind::overflow, 0},
    {"179769313486231580793728971405303415079934132710037826936173778980444968292764750946649017977587207096330"
     "286416692887910946555547851940402630657488671505820681908902000708383676273854845817711531764475730270069"
     "855571366959622842914819860834936475292719074168444365510704342711559699508093042880177904174497791",
     ",", ReadKind::value, maxDouble},
    {"179769313486231580793728971405303415079934132710037826936173778980444968292764750946649017977587207096330"
     "286416692887910946555547851940402630657488671505820681908902000708383676273854845817711531764475730270069"
     "855571366959622842914819860834936475292719074168444365510704342711559699508093042880177904174497792",
     ",", ReadKind::overflow, 0},
    {"-1E309", ",", ReadKind::overflow, 0},
    // the extended range: its largest value 1,18973149535723176502126E4932,
    // the halfway to the next power of two 1,18973149535723176505351E4932
    {"1,18973149535723176502E4932", ",", ReadKind::overflow, 0},
    {"1,18973149535723176505E4932", ",", ReadKind::overflow, 0},
    {"-1,18973149535723176506E4932", ",", ReadKind::notANumber, 0},
    // subnormals and zero: the smallest double is 2^-1074, half of it rounds to even
    {"4,9406564584124654E-324", ",", ReadKind::value, minSubnormal},
    {"2,4703282292062327208828439643411068618252990130716238221279E-324", ",", ReadKind::value, 0},
    {"2,4703282292062327208828439643411068618252990130716238221280E-324", ",", ReadKind::value, minSubnormal},
    {"-3,7E-324", ",", ReadKind::value, -minSubnormal},
    {"7,4109846876186982E-324", ",", ReadKind::value, 2 * minSubnormal},
    {"2,2250738585072014E-308", ",", ReadKind::value, 0x1p-1022},
    {"2,2250738585072009E-308", ",", ReadKind::value, 0x0.fffffffffffffp-1022},
    // many digits
    {"0,1000000000000000055511151231257827021181583404541015625", ",", ReadKind::value, 0.1},
    {"9007199254740993", ",", ReadKind::value, 9007199254740992.0},
    {"9007199254740993,00000000000000000000000000001", ",", ReadKind::value, 9007199254740994.0},
    {"9007199254740995", ",", ReadKind::value, 9007199254740996.0},
};

// The digits of 5^1075: 2^-1075 = 5^1075 * 10^-1075.
constexpr const char* halfSmallestSubnormalDigits =
    "2470328229206232720882843964341106861825299013071623822127928412503377536351043759326499181808179961"
    "8989828234772285886546332835517796989819938739800539093906315035659515570226392290858392449105184435"
    "9318028499365361525003193704576782492193656236698636584807570015857692699037063119282795585513329278"
    "3433840935197801553124659726357957462276646527282722005637400648549997709659947045402082816622623785"
    "7393450736339007967761930577506740176324673600968951340535537458516661134223766678604162159680461914"
    "4672918403005300575308490487653917113865916462395249126236538818796362393732804238910186723484976682"
    "3508986338858792562830275599565752445550725518931369083625477918694866799496832404970582102851318545"
    "1396213837722826145437693412532098591327667236328125";

// The tail goes straight behind the last digit, so it can hold an exponent alone or further digits
// as well. The text has no separator, so the exponent applies to the whole digit string.
std::string halfSmallestSubnormal(std::string_view tail) {
    return halfSmallestSubnormalDigits + std::string(tail);
}

// Comparing with == would accept 0 for -0, and the sign of a zero is part of what the table pins.
bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Reads one text through ref::readText and reports a disagreement without stopping, so one run
// lists the failing cases together.
void expectRead(std::string_view text, std::string_view separator, ReadKind kind, double value) {
    const ref::ReadOutcome got = ref::readText(text, separator);
    // A matching kind is enough for a text that is not a value; whatever the outcome then holds as
    // its value is ignored.
    if (got.kind == kind && (kind != ReadKind::value || sameBits(got.value, value))) return;
    // Quotes both the text and the separator, since the same text can be a number with one
    // separator and not with another: "1.5" reads with a full stop and fails with a comma.
    fail("reading " + fuzz::quoted(text) + " with " + fuzz::quoted(separator) + ": got kind " +
         std::to_string(static_cast<int>(got.kind)) + " value " + fuzz::describe(got.value) +
         ", expected kind " + std::to_string(static_cast<int>(kind)) + " value " + fuzz::describe(value));
}

}  // namespace

// Runs the table first, then the three texts built from the long digit string, which are put
// together at run time and so cannot stand in the constexpr table.
void checkReadCases() {
    for (const ReadCase& c : readCases) expectRead(c.text, c.separator, c.kind, c.value);
    // 2^-1075 written out exactly: a tie, to even (zero); a hair more: the smallest double.
    expectRead(halfSmallestSubnormal("E-1075"), ",", ReadKind::value, 0);
    // The added 1 is one more digit, so the exponent drops by one to keep the others at their
    // places. A reader that ignored digits this far down would see a tie and give zero.
    expectRead(halfSmallestSubnormal("1E-1076"), ",", ReadKind::value, minSubnormal);
    // The tie rounds to zero in magnitude and the minus sign stays, so the result must be -0 and
    // not 0.
    expectRead("-" + halfSmallestSubnormal("E-1075"), ",", ReadKind::value, -0.0);
}

}  // namespace selfcheck

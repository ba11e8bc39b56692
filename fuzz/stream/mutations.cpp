/*
 * Applies one randomly picked change to an input in place. Every change has the same signature and
 * sits in a table from which mutate draws, and those that work on digits first locate a run
 * through digitRun. Byte 0 is the steering byte: the digit, exponent and separator changes look
 * for their target after it, while the byte, token and tail changes may hit or shift it. A change
 * that lacks what it needs, such as digits or tokens, leaves the input as it was. Nothing here
 * limits the total size, so the caller has to cut.
 */
#include "mutations.h"

#include <algorithm>
#include <string_view>

#include "separators.h"
#include "steering.h"

namespace stream {
namespace {

// Bytes that mean something in a number text, or border on it.
constexpr std::string_view telling{"0123456789,.Ee+- \t\0\x7F\xC2\xB7\xA0\xD9\xAB\xEF\xBC\x8C\xF0\x90\x84\x80/'", 34};

// Exponents that put a short number at the edges of the double and extended
// ranges, at the limit of exponent digits, near the showing steps, or unfinished.
constexpr std::string_view exponents[] = {
    "E308",  "E309",  "E-307", "E-308",  "E-323",  "E-324",  "E-325",
    "E4931", "E4932", "E4933", "E-4950", "E-4951", "E-4952",
    "E499",  "E500",  "E4999", "E5000",  "E-4999", "E-5000", "E+0499",
    "E0",    "E10",   "E11",   "E-2",    "E",      "E-",     "E+",
};

constexpr std::string_view digits = "0123456789";
constexpr std::size_t longestRun = 6000;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

char tellingByte(RandomBits& random) { return random.pick(telling); }

// A position from 0 to size (after the last byte included).
std::size_t position(RandomBits& random, const std::string& input) { return random.below(input.size() + 1); }

// A run of digits after the steering byte: the first one from a random place on
// (around to the start if need be); size 0 when there are no digits.
struct Run {
    std::size_t start = 0;
    std::size_t size = 0;
};

Run digitRun(RandomBits& random, const std::string& input) {
    // At least one byte must follow the steering byte, or the range drawn from below would be
    // empty.
    if (input.size() < 2) return {};
    std::size_t at = input.find_first_of(digits, 1 + random.below(input.size() - 1));
    if (at == input.npos) at = input.find_first_of(digits, 1);
    if (at == input.npos) return {};
    // The search may have landed inside a run, so its start is sought backwards: in "x12345" a hit
    // at 3 gives start 1 and size 5. Stopping at 1 leaves out a steering byte that happens to be a
    // digit character.
    std::size_t start = at;
    while (start > 1 && isDigit(input[start - 1])) --start;
    std::size_t end = at;
    while (end < input.size() && isDigit(input[end])) ++end;
    return {start, end - start};
}

// Lengths come in three bands: 1 to 20, 300 to 799, and 1 to 6000.
std::size_t runLength(RandomBits& random) {
    switch (random.below(3)) {
        case 0: return 1 + random.below(20);
        case 1: return 300 + random.below(500);
        default: return 1 + random.below(longestRun);
    }
}

void flipBit(std::string& input, RandomBits& random, const MutationSources&) {
    if (input.empty()) return;
    input[random.below(input.size())] ^= static_cast<char>(1u << random.below(8));
}

void setByte(std::string& input, RandomBits& random, const MutationSources&) {
    if (input.empty()) return;
    input[random.below(input.size())] = random.oneIn(2) ? tellingByte(random) : static_cast<char>(random.byte());
}

void insertBytes(std::string& input, RandomBits& random, const MutationSources&) {
    std::string bytes;
    for (std::size_t count = 1 + random.below(4); count > 0; --count) {
        bytes += random.oneIn(4) ? static_cast<char>(random.byte()) : tellingByte(random);
    }
    // Position 0 is possible, and then the first new byte becomes the steering byte.
    input.insert(position(random, input), bytes);
}

void eraseBytes(std::string& input, RandomBits& random, const MutationSources&) {
    if (input.empty()) return;
    const std::size_t at = random.below(input.size());
    // The count may reach past the end; erase stops there.
    input.erase(at, 1 + random.below(random.oneIn(4) ? input.size() : 4));
}

void insertToken(std::string& input, RandomBits& random, const MutationSources& sources) {
    if (sources.tokens.empty()) return;
    input.insert(position(random, input), random.pick(sources.tokens));
}

void overwriteWithToken(std::string& input, RandomBits& random, const MutationSources& sources) {
    if (sources.tokens.empty()) return;
    const std::string& token = random.pick(sources.tokens);
    const std::size_t at = position(random, input);
    // Near the end fewer bytes are replaced than the token has, so the input grows: a 3-byte token
    // at 4 of 5 bytes replaces one and leaves 7. At the very end it is appended.
    input.replace(at, std::min(token.size(), input.size() - at), token);
}

void repeatDigitRun(std::string& input, RandomBits& random, const MutationSources&) {
    const Run run = digitRun(random, input);
    if (run.size == 0) return;
    const std::string digits = input.substr(run.start, run.size);
    std::string copies;
    // Only whole copies are added, so the length wanted may be overshot: for "12" and 5 wanted,
    // "121212" goes in and the run becomes 8 digits.
    for (std::size_t wanted = runLength(random); copies.size() < wanted;) copies += digits;
    input.insert(run.start + run.size, copies);
}

void lengthenDigitRun(std::string& input, RandomBits& random, const MutationSources&) {
    const Run run = digitRun(random, input);
    if (run.size == 0) return;
    const std::size_t at = run.start + random.below(run.size + 1);
    // Zero, nine and a neighbouring digit each come a third of the time. The neighbour is the one
    // to the left, except at the start of the run, where the byte to the left is no digit of it.
    const char digit = random.oneIn(3) ? '0' : random.oneIn(2) ? '9' : input[at == run.start ? at : at - 1];
    input.insert(at, runLength(random), digit);
}

void nudgeDigit(std::string& input, RandomBits& random, const MutationSources&) {
    const Run run = digitRun(random, input);
    if (run.size == 0) return;
    // mostly the last digit of a run, where ties and boundaries are decided
    const std::size_t at = random.oneIn(2) ? run.start + run.size - 1 : run.start + random.below(run.size);
    char& digit = input[at];
    // Wraps without a carry, so only this digit changes and the length stays: 1299 can become
    // 1290.
    digit = random.oneIn(2) ? (digit == '9' ? '0' : digit + 1) : (digit == '0' ? '9' : digit - 1);
}

void swapExponent(std::string& input, RandomBits& random, const MutationSources&) {
    std::size_t at = input.find_last_of("Ee");
    // An E in byte 0 belongs to the steering byte and counts as no exponent. With none found, at
    // is the size and end one past it; the min below brings the width to 0, so the new exponent is
    // appended.
    if (at == input.npos || at == 0) at = input.size();
    std::size_t end = at + 1;
    if (end < input.size() && (input[end] == '+' || input[end] == '-')) ++end;
    while (end < input.size() && isDigit(input[end])) ++end;
    input.replace(at, std::min(end, input.size()) - at, random.pick(exponents));
}

void swapSeparator(std::string& input, RandomBits& random, const MutationSources&) {
    // Only a comma or full stop is found and replaced. A text with neither, even one that has
    // another separator, gets the new one inserted at a random place.
    const std::size_t found = input.find_first_of(",.", 1);
    const std::size_t at = found == input.npos ? position(random, input) : found;
    const std::size_t width = found == input.npos ? 0 : 1;
    const std::string_view separator =
        random.oneIn(3) ? std::string_view(random.oneIn(2) ? "," : ".") : random.pick(fuzz::otherSeparators).utf8;
    input.replace(at, width, separator);
}

void changeSteering(std::string& input, RandomBits& random, const MutationSources&) {
    // An empty input first gets a steering byte, so input[0] exists below.
    if (input.empty()) input += '\0';
    if (random.oneIn(2)) {
        input[0] = static_cast<char>(random.byte());
        return;
    }
    const auto mode = static_cast<int>(random.below(fuzz::modes));  // another mode, the rest kept
    input[0] = static_cast<char>(fuzz::withMode(static_cast<std::uint8_t>(input[0]), mode));
}

void truncateTail(std::string& input, RandomBits& random, const MutationSources&) {
    input.resize(random.below(input.size() + 1));
}

void spliceCorpus(std::string& input, RandomBits& random, const MutationSources& sources) {
    if (sources.corpus.empty()) return;
    const std::string& other = random.pick(sources.corpus);
    const std::size_t from = random.below(other.size() + 1);
    // Everything from the chosen position on gives way to a tail of the other file. That tail may
    // be empty, which makes this a plain cut.
    input.replace(position(random, input), std::string::npos, other.substr(from));
}

using Mutation = void (*)(std::string&, RandomBits&, const MutationSources&);
// nudgeDigit is listed twice to double its share, 2 entries of 15.
constexpr Mutation mutations[] = {
    flipBit,        setByte,          insertBytes, eraseBytes,   insertToken,   overwriteWithToken, repeatDigitRun,
    lengthenDigitRun, nudgeDigit, nudgeDigit,  swapExponent, swapSeparator, changeSteering,     truncateTail,
    spliceCorpus,
};

}  // namespace

void mutate(std::string& input, RandomBits& random, const MutationSources& sources) {
    random.pick(mutations)(input, random, sources);
}

}  // namespace stream

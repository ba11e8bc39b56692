#pragma once
// The command line: number_stream --seed N --inputs N --seconds N --corpus FOLDER
// --dictionary FILE, every option needed once.
#include <cstdint>
#include <optional>
#include <string>

namespace stream {

struct Options {
    std::uint64_t seed = 0;
    std::uint64_t inputs = 0;   // stop after this many inputs,
    std::uint64_t seconds = 0;  // or after this many seconds, whichever comes first
    std::string corpus;
    std::string dictionary;
};

// The options, or nothing after printing what is wrong and the usage.
std::optional<Options> parseOptions(int argc, char** argv);

}  // namespace stream

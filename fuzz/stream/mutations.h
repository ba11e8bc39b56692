#pragma once
// Changes to an input, one at a time, picked at random: bytes flipped, put in or
// taken out, dictionary tokens spliced in, digit runs repeated or lengthened up
// to a few thousand digits, the exponent or the separator swapped, the steering
// byte changed, a piece of another corpus file spliced in.
#include <span>
#include <string>

#include "random_bits.h"

namespace stream {

struct MutationSources {
    std::span<const std::string> tokens;
    std::span<const std::string> corpus;
};

void mutate(std::string& input, RandomBits& random, const MutationSources& sources);

}  // namespace stream

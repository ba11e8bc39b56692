#pragma once
// The bounded stream's inputs, all from one seed: corpus files as they are,
// corpus files mutated, number texts aimed at the boundaries (sometimes mutated
// too), and random bytes.
#include <cstdint>
#include <string>
#include <vector>

#include "number_texts.h"
#include "random_bits.h"

namespace stream {

class InputStream {
public:
    InputStream(std::uint64_t seed, std::vector<std::string> corpus, std::vector<std::string> tokens);

    // The next input; valid until the next call.
    const std::string& next();

private:
    std::string corpusFile();
    std::string mutated(std::string input);
    std::string randomBytes();

    RandomBits random_;
    std::vector<std::string> corpus_;
    std::vector<std::string> tokens_;
    NumberTexts numberTexts_;
    std::string current_;
};

}  // namespace stream

/*
 * Produces one fuzz input per call by picking a source at random and storing the result in a
 * buffer that the next call overwrites. Corpus files and number texts are used as they are or
 * passed through a few mutations, while random bytes are used directly. The random state is shared
 * by every step, so an added or dropped draw changes all later inputs.
 */
#include "input_stream.h"

#include <utility>

#include "mutations.h"

namespace stream {
namespace {

constexpr std::size_t longestInput = 8192;
constexpr std::size_t mostMutations = 5;

enum class Source { corpusFile, mutatedCorpusFile, numberText, mutatedNumberText, randomBytes };

// How often each source comes: one entry a share.
constexpr Source shares[] = {
    Source::corpusFile,        Source::mutatedCorpusFile, Source::mutatedCorpusFile, Source::mutatedCorpusFile,
    Source::mutatedCorpusFile, Source::mutatedCorpusFile, Source::numberText,        Source::numberText,
    Source::numberText,        Source::mutatedNumberText, Source::randomBytes,
};

}  // namespace

// numberTexts_ reads the member tokens_, since the parameter has been moved from by then; tokens_
// must therefore stay declared before it.
InputStream::InputStream(std::uint64_t seed, std::vector<std::string> corpus, std::vector<std::string> tokens)
    : random_(seed), corpus_(std::move(corpus)), tokens_(std::move(tokens)), numberTexts_(tokens_) {}

std::string InputStream::corpusFile() {
    // An empty corpus falls back to number texts, so the corpus shares still yield inputs.
    return corpus_.empty() ? numberTexts_.next(random_) : random_.pick(corpus_);
}

std::string InputStream::mutated(std::string input) {
    const MutationSources sources{tokens_, corpus_};
    for (std::size_t count = 1 + random_.below(mostMutations); count > 0; --count) {
        // Cutting after each change, not just at the end, keeps several lengthenings from piling
        // up: every mutation starts from at most 8192 bytes.
        mutate(input, random_, sources);
        if (input.size() > longestInput) input.resize(longestInput);
    }
    return input;
}

std::string InputStream::randomBytes() {
    std::string bytes(1 + random_.below(random_.oneIn(4) ? 200 : 16), '\0');
    for (char& byte : bytes) byte = static_cast<char>(random_.byte());
    return bytes;
}

const std::string& InputStream::next() {
    switch (random_.pick(shares)) {
        case Source::corpusFile: current_ = corpusFile(); break;
        case Source::mutatedCorpusFile: current_ = mutated(corpusFile()); break;
        case Source::numberText: current_ = numberTexts_.next(random_); break;
        case Source::mutatedNumberText: current_ = mutated(numberTexts_.next(random_)); break;
        case Source::randomBytes: current_ = randomBytes(); break;
    }
    // Needed for unmutated corpus files, which can be of any length.
    if (current_.size() > longestInput) current_.resize(longestInput);
    return current_;
}

}  // namespace stream

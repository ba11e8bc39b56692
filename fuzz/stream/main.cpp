// Runs the number fuzz target on a bounded stream of inputs generated from a
// seed, for builds without libFuzzer. A finding aborts with the target's report;
// the input is then written to number_stream-finding-<seed>-<index> in the
// working folder and named on standard error.
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "input_stream.h"
#include "options.h"
#include "seeds.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using Clock = std::chrono::steady_clock;

// What the abort handler reports: the input under test and where it came in the stream.
struct Progress {
    std::uint64_t seed = 0;
    std::uint64_t tried = 0;
    Clock::time_point start;
    const std::string* input = nullptr;
};
Progress progress;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::string savedInput(const std::string& input) {
    const std::string name = "number_stream-finding-" + std::to_string(progress.seed) + "-" +
                             std::to_string(progress.tried + 1);
    std::FILE* file = std::fopen(name.c_str(), "wb");
    if (file == nullptr) return "(could not be saved)";
    std::fwrite(input.data(), 1, input.size(), file);
    std::fclose(file);
    return name;
}

void reportWhereInStream(int) {
    if (progress.input == nullptr) return;
    std::fprintf(stderr, "number_stream: finding at input %llu of seed %llu after %.1f s; the input is in %s\n",
                 static_cast<unsigned long long>(progress.tried + 1), static_cast<unsigned long long>(progress.seed),
                 secondsSince(progress.start), savedInput(*progress.input).c_str());
    std::fflush(stderr);
}

int runStream(const stream::Options& options) {
    std::vector<std::string> corpus = stream::readCorpus(options.corpus);
    std::vector<std::string> tokens = stream::readDictionary(options.dictionary);
    const std::size_t corpusFiles = corpus.size();
    const std::size_t dictionaryTokens = tokens.size();
    stream::InputStream inputs(options.seed, std::move(corpus), std::move(tokens));
    progress.seed = options.seed;
    progress.start = Clock::now();
    std::signal(SIGABRT, reportWhereInStream);
    while (progress.tried < options.inputs && secondsSince(progress.start) < static_cast<double>(options.seconds)) {
        progress.input = &inputs.next();
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(progress.input->data()), progress.input->size());
        ++progress.tried;
    }
    std::printf("number_stream: %llu inputs in %.1f s (seed %llu, %zu corpus files, %zu dictionary tokens), "
                "no findings\n",
                static_cast<unsigned long long>(progress.tried), secondsSince(progress.start),
                static_cast<unsigned long long>(options.seed), corpusFiles, dictionaryTokens);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = stream::parseOptions(argc, argv);
    if (!options) return 2;
    try {
        return runStream(*options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "number_stream: %s\n", e.what());
        return 2;
    }
}

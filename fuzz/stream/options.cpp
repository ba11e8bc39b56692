/*
 * Reads the command line as pairs of option name and value, and yields the filled options only if
 * every option in the table came exactly once with a usable value. Each table entry joins a name
 * to a function that parses the text and stores it in its field. The first problem found is
 * printed with the usage text and ends the parsing with an empty result.
 */
#include "options.h"

#include <charconv>
#include <cstdio>
#include <string_view>

namespace stream {
namespace {

constexpr const char* usage =
    "usage: number_stream --seed N --inputs N --seconds N --corpus FOLDER --dictionary FILE\n";

bool setNumber(std::uint64_t& field, std::string_view text) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), field);
    // The whole text must be consumed: "12x" parses as 12 but stops early and is refused, as are
    // an empty text, a sign and a number too large for 64 bits.
    return error == std::errc{} && end == text.data() + text.size();
}

bool setText(std::string& field, std::string_view text) {
    field = text;
    return !text.empty();
}

struct Option {
    std::string_view name;
    bool (*set)(Options&, std::string_view);
};

constexpr Option options[] = {
    {"--seed", [](Options& o, std::string_view t) { return setNumber(o.seed, t); }},
    {"--inputs", [](Options& o, std::string_view t) { return setNumber(o.inputs, t); }},
    {"--seconds", [](Options& o, std::string_view t) { return setNumber(o.seconds, t); }},
    {"--corpus", [](Options& o, std::string_view t) { return setText(o.corpus, t); }},
    {"--dictionary", [](Options& o, std::string_view t) { return setText(o.dictionary, t); }},
};
constexpr std::size_t optionCount = std::size(options);

std::optional<Options> rejected(std::string_view problem, std::string_view what) {
    std::fprintf(stderr, "number_stream: %.*s %.*s\n%s", static_cast<int>(problem.size()), problem.data(),
                 static_cast<int>(what.size()), what.data(), usage);
    return std::nullopt;
}

}  // namespace

std::optional<Options> parseOptions(int argc, char** argv) {
    Options parsed;
    bool given[optionCount] = {};
    for (int i = 1; i < argc; i += 2) {
        const std::string_view name = argv[i];
        std::size_t which = 0;
        while (which < optionCount && options[which].name != name) ++which;
        // The test for an unknown name must come first, as given has no entry at optionCount.
        if (which == optionCount || given[which]) return rejected("unknown or repeated option", name);
        // Names sit at odd places, so a last name without a value is caught here before argv[i +
        // 1] is read.
        if (i + 1 == argc) return rejected("no value for", name);
        if (!options[which].set(parsed, argv[i + 1])) return rejected("bad value for", name);
        given[which] = true;
    }
    // No option has a default. Missing ones are reported in table order, one per run.
    for (std::size_t which = 0; which < optionCount; ++which) {
        if (!given[which]) return rejected("missing option", options[which].name);
    }
    return parsed;
}

}  // namespace stream

/*
 * Loads a run's starting material, a folder of sample inputs and a fuzzing dictionary, into plain
 * strings. Both readers get their bytes through contentsOf, which opens files in binary mode so
 * that no line ending is translated on the way. readDictionary then splits those bytes into lines
 * and leaves the unquoting to tokenOf. A failure throws, so a caller does not get a partial list.
 */
#include "seeds.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace stream {
namespace {

std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The bytes between the first and the last double quote of a line, escapes resolved.
std::string tokenOf(std::string_view line, int lineNumber) {
    // The closing quote is searched from the right, so an escaped quote inside stays part of the
    // value: "a\"b" gives a"b.
    const std::size_t open = line.find('"');
    const std::size_t close = line.rfind('"');
    // With a single quote both searches stop at the same place; with none, open is npos.
    if (open == line.npos || close == open) {
        throw std::runtime_error("dictionary line " + std::to_string(lineNumber) + " has no quoted value");
    }
    const std::string_view quoted = line.substr(open + 1, close - open - 1);
    std::string token;
    for (std::size_t i = 0; i < quoted.size(); ++i) {
        // A backslash that ends the value has nothing to escape and is kept.
        if (quoted[i] != '\\' || i + 1 == quoted.size()) {
            token += quoted[i];
        } else if (quoted[i + 1] == 'x' && i + 3 < quoted.size() && hexValue(quoted[i + 2]) >= 0 &&
                   hexValue(quoted[i + 3]) >= 0) {
            // For \x4F this is 4 * 16 + 15 = 79; adding 3 to i, with the loop's own step, passes
            // all four characters.
            token += static_cast<char>(hexValue(quoted[i + 2]) * 16 + hexValue(quoted[i + 3]));
            i += 3;
        } else {
            // Drops the backslash and keeps what follows, also for an incomplete hex escape: \xZ1
            // becomes xZ1.
            token += quoted[++i];
        }
    }
    return token;
}

}  // namespace

std::vector<std::string> readCorpus(const std::string& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // If the folder cannot be opened the iterator starts at its end, so the loop is skipped and
    // the error is still seen here.
    if (error) throw std::runtime_error("cannot list the folder " + folder + ": " + error.message());
    // Directory iteration has no specified order; sorting gives the same files the same places in
    // the corpus on each run.
    std::sort(files.begin(), files.end());
    std::vector<std::string> corpus;
    for (const auto& file : files) corpus.push_back(contentsOf(file));
    return corpus;
}

std::vector<std::string> readDictionary(const std::string& file) {
    std::istringstream lines(contentsOf(file));
    std::vector<std::string> tokens;
    int lineNumber = 0;
    for (std::string line; std::getline(lines, line);) {
        ++lineNumber;
        // The carriage return counts as blank because binary reading keeps it on lines ending in
        // CRLF.
        const std::size_t start = line.find_first_not_of(" \t\r");
        if (start == line.npos || line[start] == '#') continue;
        tokens.push_back(tokenOf(line, lineNumber));
    }
    return tokens;
}

}  // namespace stream

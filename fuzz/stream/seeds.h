#pragma once
// What the stream starts from: the corpus files and the dictionary's tokens,
// read at run time. Both throw std::runtime_error naming what could not be read.
#include <string>
#include <vector>

namespace stream {

// The contents of every file in a folder, in the order of the file names.
std::vector<std::string> readCorpus(const std::string& folder);

// The quoted values of a fuzzing dictionary: lines name="value" or "value", with
// \\, \" and \xHH escapes; blank lines and lines starting with '#' are skipped.
std::vector<std::string> readDictionary(const std::string& file);

}  // namespace stream

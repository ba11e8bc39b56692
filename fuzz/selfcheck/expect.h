#pragma once
// Counting and printing the self-check's disagreements.
#include <string>

namespace selfcheck {

// The name the messages start with, say "reference check".
void nameChecks(const char* name);
void fail(const std::string& message);
// Prints how the checks went; the program's exit code.
int summary();

void checkReadCases();
void checkShowCases();
// The reference against the C library's correctly rounded conversions, on
// generated inputs and on the reading texts of a corpus folder (if given).
void compareWithLibc(const char* corpusFolder);

}  // namespace selfcheck

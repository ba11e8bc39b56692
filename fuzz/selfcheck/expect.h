#pragma once
// Counting and printing the self-check's disagreements.
#include <string>

namespace selfcheck {

void fail(const std::string& message);
int failures();

void checkReadCases();
void checkShowCases();
// The reference against the C library's correctly rounded conversions, on
// generated inputs and on the reading texts of a corpus folder (if given).
void compareWithLibc(const char* corpusFolder);

}  // namespace selfcheck

/*
 * Keeps one failure count for the whole program, which fail raises and summary, called last, turns
 * into the exit code.
 */
#include <cstdio>

#include "expect.h"

namespace selfcheck {
namespace {
const char* checkName = "reference check";
int failureCount = 0;
}  // namespace

// Keeps the pointer, not a copy, so the string must outlive the later messages.
void nameChecks(const char* name) { checkName = name; }

void fail(const std::string& message) {
    ++failureCount;
    std::fprintf(stderr, "%s: %s\n", checkName, message.c_str());
}

int summary() {
    if (failureCount != 0) {
        std::fprintf(stderr, "%s: %d failures\n", checkName, failureCount);
        return 1;
    }
    std::printf("%s: all passed\n", checkName);
    return 0;
}

}  // namespace selfcheck

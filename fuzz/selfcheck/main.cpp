// Checks the exact reference itself: hand-made tables, then the C library.
// Usage: reference_check [CORPUS_FOLDER]
#include <cstdio>

#include "expect.h"

namespace selfcheck {
namespace {
int failureCount = 0;
}

void fail(const std::string& message) {
    ++failureCount;
    std::fprintf(stderr, "reference check: %s\n", message.c_str());
}

int failures() { return failureCount; }

}  // namespace selfcheck

int main(int argc, char** argv) {
    selfcheck::checkReadCases();
    selfcheck::checkShowCases();
    selfcheck::compareWithLibc(argc > 1 ? argv[1] : nullptr);
    if (selfcheck::failures() != 0) {
        std::fprintf(stderr, "reference check: %d failures\n", selfcheck::failures());
        return 1;
    }
    std::puts("reference check: all passed");
    return 0;
}

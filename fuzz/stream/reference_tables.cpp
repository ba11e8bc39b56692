// Checks the exact reference against its hand-made tables, without the
// comparison with the C library, whose conversions are only trusted on Linux.
#include <cstdio>

#include "expect.h"

namespace selfcheck {
namespace {
int failureCount = 0;
}

void fail(const std::string& message) {
    ++failureCount;
    std::fprintf(stderr, "reference tables: %s\n", message.c_str());
}

int failures() { return failureCount; }

}  // namespace selfcheck

int main() {
    selfcheck::checkReadCases();
    selfcheck::checkShowCases();
    if (selfcheck::failures() != 0) {
        std::fprintf(stderr, "reference tables: %d failures\n", selfcheck::failures());
        return 1;
    }
    std::puts("reference tables: all passed");
    return 0;
}

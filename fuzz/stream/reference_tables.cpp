// Checks the exact reference against its hand-made tables, without the
// comparison with the C library, whose conversions are only trusted on Linux.
#include "expect.h"

int main() {
    selfcheck::nameChecks("reference tables");
    selfcheck::checkReadCases();
    selfcheck::checkShowCases();
    return selfcheck::summary();
}

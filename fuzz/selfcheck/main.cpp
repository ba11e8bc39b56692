// Checks the exact reference itself: hand-made tables, then the C library.
// Usage: reference_check [CORPUS_FOLDER]
#include "expect.h"

int main(int argc, char** argv) {
    selfcheck::nameChecks("reference check");
    selfcheck::checkReadCases();
    selfcheck::checkShowCases();
    selfcheck::compareWithLibc(argc > 1 ? argv[1] : nullptr);
    return selfcheck::summary();
}

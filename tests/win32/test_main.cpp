// The window tests' entry: runs the tests, then ends the process at once.
// Under Wine a process with windows sometimes hangs in its regular exit when
// the machine is busy, after every test has passed; ending it here keeps the
// verdict the tests gave.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    std::fflush(stdout);
    std::fflush(stderr);
    TerminateProcess(GetCurrentProcess(), static_cast<UINT>(result));
    return result;
}

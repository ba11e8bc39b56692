#pragma once
// The program's command line, answered before any window exists.
#include <optional>

namespace qt {

// How the program ends when it ends at its command line.
enum ExitStatus : int {
    exitDone = 0,       // the help or the version was printed
    exitNoDisplay = 1,  // no display to open the window on
    exitBadOption = 2,  // an option the program does not know or a misused one
};

// Prints the help (-h, --help) or the version (-v, --version), rejects any
// other option that is not one of Qt's, and checks that there is a display
// for the window. Returns the exit status when the program ends here, nothing
// when the window is to open. Other arguments are ignored. The command line
// holds at least the program's name.
std::optional<int> answerCommandLine(int argc, char** argv);

}  // namespace qt

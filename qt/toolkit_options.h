#pragma once
// Qt's own command-line options, which the application object reads and
// takes out of the command line: the program accepts them and leaves them
// to the toolkit.
class QCommandLineParser;

namespace qt {

// Adds Qt's options to the parser, hidden from the help.
void addToolkitOptions(QCommandLineParser& parser);

}  // namespace qt

#pragma once
// The Kreuztabelle on the command line: "--kreuztabelle" opens its window;
// with "--csv" and a second field with its range and a result, the grid is
// computed and written to standard output with no window.
#include <optional>

#include <QString>
#include <QStringList>

class QCommandLineParser;

namespace qt {

void addGridOptions(QCommandLineParser& parser);
// The help's lines for these options; %1 in them is the program's name.
QString gridHelpText(const QString& program);
// Answers the grid's options once the command line has parsed: the exit
// status when the program ends here, nothing when it goes on.
std::optional<int> answerGridOptions(const QCommandLineParser& parser, const QString& program);

// Whether the arguments left after the toolkit took its own open the
// Kreuztabelle ("--kreuztabelle" without "--csv").
bool opensGridWindow(const QStringList& arguments);

}  // namespace qt

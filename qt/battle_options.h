#pragma once
// The Kampftabelle on the command line: "--tabelle" opens its window, and a
// file named on the command line opens the window with that file (what the
// desktop offers for CSV and tab-separated files); with "--csv" the table is
// computed and written to standard output with no window.
#include <optional>

#include <QString>
#include <QStringList>

class QCommandLineParser;

namespace qt {

void addBattleOptions(QCommandLineParser& parser);
// The help's lines for these options; %1 in them is the program's name.
QString battleHelpText(const QString& program);
// Answers "--csv --tabelle DATEI|-": the exit status when the program ends
// here, nothing when a window is to open.
std::optional<int> answerBattleOptions(const QCommandLineParser& parser, const QString& program);

// Whether the arguments open the Kampftabelle, and the file to open in it
// (nothing: the window opens empty).
bool opensBattleWindow(const QStringList& arguments);
std::optional<QString> battleFile(const QStringList& arguments);

}  // namespace qt

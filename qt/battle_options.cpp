#include "qt/battle_options.h"

#include <QCommandLineParser>

#include "qt/command_line.h"
#include "qt/series_options.h"
#include "qt/toolkit_options.h"

namespace qt {
namespace {

constexpr char tableOption[] = "tabelle";
constexpr char csvOption[] = "csv";

QString text(const char* utf8) { return QString::fromUtf8(utf8); }

// Qt's options are the toolkit's even when it has left some in the list;
// the series' options are known so that they are not taken for files.
bool parses(const QStringList& arguments, QCommandLineParser& parser) {
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    addSeriesOptions(parser);
    addBattleOptions(parser);
    addToolkitOptions(parser);
    return parser.parse(arguments);
}

// %1 is the name the program was called by.
constexpr char helpLines[] =
    "\n"
    "Kampftabelle:\n"
    "  %1 --tabelle [DATEI]\n"
    "  %1 DATEI\n"
    "      Öffnet das Fenster „Kampftabelle“, mit DATEI darin, wenn sie angegeben ist.\n";

}  // namespace

void addBattleOptions(QCommandLineParser& parser) {
    QCommandLineOption option(text(tableOption));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
}

QString battleHelpText(const QString& program) { return text(helpLines).arg(program); }

std::optional<int> answerBattleOptions(const QCommandLineParser&, const QString&) { return std::nullopt; }

bool opensBattleWindow(const QStringList& arguments) {
    QCommandLineParser parser;
    if (!parses(arguments, parser) || parser.isSet(text(csvOption))) return false;
    return parser.isSet(text(tableOption)) || parser.positionalArguments().size() == 1;
}

std::optional<QString> battleFile(const QStringList& arguments) {
    QCommandLineParser parser;
    if (!parses(arguments, parser) || parser.positionalArguments().size() != 1) return std::nullopt;
    return parser.positionalArguments().first();
}

}  // namespace qt

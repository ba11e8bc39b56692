#include "qt/grid_options.h"

#include <cstdio>

#include <QCommandLineParser>

#include "qt/battle_options.h"
#include "qt/command_line.h"
#include "qt/series_options.h"
#include "qt/toolkit_options.h"

namespace qt {
namespace {

constexpr char windowOption[] = "kreuztabelle";
constexpr char csvOption[] = "csv";

QString text(const char* utf8) { return QString::fromUtf8(utf8); }

// Qt's options are the toolkit's even when it has left some in the list.
bool parses(const QStringList& arguments, QCommandLineParser& parser) {
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    addSeriesOptions(parser);
    addBattleOptions(parser);
    addGridOptions(parser);
    addToolkitOptions(parser);
    return parser.parse(arguments);
}

// %1 is the name the program was called by.
constexpr char helpLines[] =
    "\n"
    "Kreuztabelle:\n"
    "  %1 --kreuztabelle\n"
    "      Öffnet das Fenster „Kreuztabelle“ statt des Hauptfensters.\n";

// %1 is the program's name, %2 what the window option is given with.
constexpr char otherWindowText[] =
    "%1: --kreuztabelle gilt nicht mit „%2“; „%1 --help“ zeigt die Optionen.\n";

void print(std::FILE* stream, const QString& line) { std::fputs(line.toLocal8Bit().constData(), stream); }

// What opens another window or reads a table: the option as written, or the file.
std::optional<QString> otherWindow(const QCommandLineParser& parser) {
    for (const char* option : {"verlauf", "tabelle"}) {
        if (parser.isSet(text(option))) return QStringLiteral("--") + text(option);
    }
    if (!parser.positionalArguments().isEmpty()) return parser.positionalArguments().first();
    return std::nullopt;
}

}  // namespace

void addGridOptions(QCommandLineParser& parser) {
    QCommandLineOption option(text(windowOption));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
}

QString gridHelpText(const QString& program) { return text(helpLines).arg(program); }

std::optional<int> answerGridOptions(const QCommandLineParser& parser, const QString& program) {
    if (!parser.isSet(text(windowOption))) return std::nullopt;
    if (const std::optional<QString> other = otherWindow(parser)) {
        print(stderr, text(otherWindowText).arg(program, *other));
        return exitBadOption;
    }
    return std::nullopt;
}

bool opensGridWindow(const QStringList& arguments) {
    QCommandLineParser parser;
    return parses(arguments, parser) && parser.isSet(text(windowOption)) && !parser.isSet(text(csvOption));
}

}  // namespace qt

#include "qt/command_line.h"

#include <algorithm>
#include <cstdio>

#include <QCommandLineParser>
#include <QFileInfo>
#include <QStringList>

#include "qt/battle_options.h"
#include "qt/display_check.h"
#include "qt/grid_options.h"
#include "qt/series_options.h"
#include "qt/toolkit_options.h"

namespace qt {
namespace {

struct OwnOption {
    const char* shortName;
    const char* longName;
    const char* description;
};

const OwnOption helpOption{"h", "help", "Zeigt diese Hilfe und beendet das Programm."};
const OwnOption versionOption{"v", "version", "Zeigt den Namen und die Version und beendet das Programm."};
const OwnOption* const ownOptions[] = {&helpOption, &versionOption};

// The help's lines around the list of options; %1 is the name the program was called by.
constexpr char helpHead[] =
    "Aufruf: %1 [Optionen]\n"
    "Öffnet das Fenster des Schadens- und Trefferrechners für Fabelwerk-Rollenspiele.\n"
    "\n"
    "Optionen:\n";
constexpr char helpTail[] = "\nDazu gelten die Optionen von Qt, etwa „-platform offscreen“.\n";

// What is said about an argument that the parser rejects: %1 is the
// program's name, %2 the argument as typed, or the option's name in it.
constexpr char unknownOptionText[] = "%1: unbekannte Option „%2“";
constexpr char unexpectedValueText[] = "%1: die Option „%2“ erwartet keinen Wert";
constexpr char missingValueText[] = "%1: die Option „%2“ braucht einen Wert";
constexpr char pointToHelp[] = "; „%1 --help“ zeigt die Optionen.\n";

constexpr char noDisplayText[] =
    "%1: keine grafische Anzeige gefunden; bitte in einer Desktop-Umgebung starten "
    "oder ohne Anzeige mit „xvfb-run %1“; für CSV braucht es keine Anzeige: „%1 --csv …“.\n";

QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

void setUp(QCommandLineParser& parser) {
    // Qt's options are single words after one dash: "-platform", not "-p -l ...".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const OwnOption* own : ownOptions) {
        parser.addOption(QCommandLineOption({text(own->shortName), text(own->longName)}, text(own->description)));
    }
    addSeriesOptions(parser);
    addBattleOptions(parser);
    addGridOptions(parser);
    addToolkitOptions(parser);
}

QString optionNames(const OwnOption& own) {
    return QStringLiteral("-%1, --%2").arg(text(own.shortName), text(own.longName));
}

// The options in a column, their descriptions lined up after the longest names.
QString helpText(const QString& program) {
    qsizetype width = 0;
    for (const OwnOption* own : ownOptions) width = std::max(width, optionNames(*own).size());
    QString help = text(helpHead).arg(program);
    for (const OwnOption* own : ownOptions) {
        help += QStringLiteral("  %1  %2\n").arg(optionNames(*own), -static_cast<int>(width)).arg(text(own->description));
    }
    return help + seriesHelpText(program) + battleHelpText(program) + gridHelpText(program) + text(helpTail);
}

QString versionText() {
    return QStringLiteral(PRODUCT_NAME " " PRODUCT_VERSION "\n");
}

struct Rejected {
    QString argument;
    const char* misuse;  // one of the texts above
};

bool parses(const QStringList& arguments, QCommandLineParser& parser) {
    setUp(parser);
    return parser.parse(arguments);
}

// The argument that makes the command line fail, found by giving the parser
// one argument at a time: one that fails alone but not with a value after it
// takes the next argument as its value.
Rejected rejectedArgument(const QStringList& arguments) {
    const QString& program = arguments.first();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--")) break;
        QCommandLineParser alone;
        if (parses({program, argument}, alone)) continue;
        QCommandLineParser withValue;
        if (parses({program, argument, QStringLiteral("value")}, withValue)) {
            ++i;
            continue;
        }
        if (!alone.unknownOptionNames().isEmpty()) return {argument, unknownOptionText};
        return {argument.section(QLatin1Char('='), 0, 0), unexpectedValueText};  // "--version=2" names "--version"
    }
    return {arguments.last(), missingValueText};
}

QString misuseText(const QString& program, const Rejected& rejected) {
    return text(rejected.misuse).arg(program, rejected.argument) + text(pointToHelp).arg(program);
}

QStringList argumentList(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

}  // namespace

std::optional<int> answerCommandLine(int argc, char** argv) {
    const QStringList arguments = argumentList(argc, argv);
    const QString calledAs = QFileInfo(arguments.first()).fileName();
    const QString program = calledAs.isEmpty() ? QStringLiteral("Project1") : calledAs;
    QCommandLineParser parser;
    if (!parses(arguments, parser)) {
        print(stderr, misuseText(program, rejectedArgument(arguments)));
        return exitBadOption;
    }
    if (parser.isSet(text(helpOption.longName))) {
        print(stdout, helpText(program));
        return exitDone;
    }
    if (parser.isSet(text(versionOption.longName))) {
        print(stdout, versionText());
        return exitDone;
    }
    if (const auto status = answerGridOptions(parser, program)) return *status;
    if (const auto status = answerBattleOptions(parser, program)) return *status;
    if (const auto status = answerSeriesOptions(parser, program)) return *status;
    if (!displayFound(parser)) {
        print(stderr, text(noDisplayText).arg(program));
        return exitNoDisplay;
    }
    return std::nullopt;
}

}  // namespace qt

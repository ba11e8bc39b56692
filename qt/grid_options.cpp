/*
 * Answers the command line for a table computed over two fields, one changing from row to row and
 * one from column to column. answerGridOptions decides whether the options ask for it, rejects
 * mixed uses and passes --csv on to writeGridCsv. There misuse() must find nothing before
 * gridInputs reads the options, and unreadableOption checks the number texts before
 * calc::computeGrid runs. opensGridWindow parses the raw arguments afresh to tell whether the
 * window is wanted. The tables axisOptions and resultWords supply the names for checks and
 * messages.
 */
#include "qt/grid_options.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include <QCommandLineParser>

#include "qt/battle_options.h"
#include "qt/command_line.h"
#include "qt/series_options.h"
#include "qt/toolkit_options.h"
#include "calc/grid.h"
#include "calc/window.h"
#include "form/grid_window.h"

namespace qt {
namespace {

constexpr char windowOption[] = "kreuztabelle";
constexpr char csvOption[] = "csv";
constexpr char resultOption[] = "ergebnis";

// Each axis's options: the rows' are the series' own, the columns' the same
// names with a "2".
struct AxisOptions {
    calc::GridAxis axis;
    const char* field;
    const char* from;
    const char* to;
    const char* step;
    const char* values;  // what its values make, for the refusals
};
// rowOptions and columnOptions below pick their entries by position, and the loops over this table
// report problems with the rows before those with the columns.
constexpr AxisOptions axisOptions[] = {
    {calc::GridAxis::rows, "feld", "von", "bis", "schritt", "Zeilen"},
    {calc::GridAxis::columns, "feld2", "von2", "bis2", "schritt2", "Spalten"},
};
constexpr const AxisOptions& rowOptions = axisOptions[0];
constexpr const AxisOptions& columnOptions = axisOptions[1];

// The words of --ergebnis for the result drop-down's choices, in its order.
struct ResultWord {
    // Must be in lower case, because namedResult lowers the typed word before comparing.
    const char* word;
    std::string_view field;
};
constexpr ResultWord resultWords[] = {
    {"schlaege", "ESchlaege"}, {"schaden", "ESchaden"}, {"kritisch", "EKritisch"},
    {"element", "ESchadenEle"}, {"hoechst", "EHSchaden"}, {"geringst", "ENSchaden"},
    {"treffer", "ETrefferwahrscheinlichkeit"},
};
// Runs at compile time. resultLines pairs each word with the caption at the same index in
// resultChoices, so a result added or moved in one list alone would put captions beside the wrong
// words; the assertion stops the build instead.
constexpr bool wordsFollowChoices() {
    if (std::size(resultWords) != form::grid::resultChoices.size()) return false;
    for (std::size_t i = 0; i < std::size(resultWords); ++i) {
        if (resultWords[i].field != form::grid::resultChoices[i].field) return false;
    }
    return true;
}
static_assert(wordsFollowChoices(), "a word for each of the window's results, in its order");

QString text(const char* utf8) { return QString::fromUtf8(utf8); }

QString dashed(const char* name) { return QStringLiteral("--") + text(name); }

void print(std::FILE* stream, const QString& line) { std::fputs(line.toLocal8Bit().constData(), stream); }

// Qt's options are the toolkit's even when it has left some in the list.
bool parses(const QStringList& arguments, QCommandLineParser& parser) {
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    addSeriesOptions(parser);
    addBattleOptions(parser);
    addGridOptions(parser);
    addToolkitOptions(parser);
    return parser.parse(arguments);
}

// The options that belong to the grid alone, in the order they are named.
std::vector<const char*> gridOnlyOptions() {
    return {columnOptions.field, columnOptions.from, columnOptions.to, columnOptions.step, resultOption};
}

// What the grid's CSV needs, in the order a missing one is named.
std::vector<const char*> neededOptions() {
    std::vector<const char*> names;
    for (const AxisOptions& axis : axisOptions) names.insert(names.end(), {axis.field, axis.from, axis.to, axis.step});
    names.push_back(resultOption);
    return names;
}

// The order of the names decides, not the order typed: with "--bis2 9 --von2 1" and
// gridOnlyOptions the answer is "--von2".
std::optional<QString> firstGiven(const QCommandLineParser& parser, const std::vector<const char*>& names) {
    for (const char* name : names) {
        if (parser.isSet(text(name))) return dashed(name);
    }
    return std::nullopt;
}

// What opens another window or reads a table: "„--tabelle“" or "der Datei „a.csv“".
std::optional<QString> otherWindow(const QCommandLineParser& parser) {
    // An option is named before a file: when both --tabelle and a file are given, the message
    // speaks of --tabelle.
    if (const auto option = firstGiven(parser, {"verlauf", "tabelle"})) return text("„%1“").arg(*option);
    if (!parser.positionalArguments().isEmpty()) return text("der Datei „%1“").arg(parser.positionalArguments().first());
    return std::nullopt;
}

// "schlaege, schaden, …, geringst und treffer".
QString allowedResults() {
    QStringList words;
    for (const ResultWord& result : resultWords) words << text(result.word);
    const QString last = words.takeLast();
    return words.join(QStringLiteral(", ")) + text(" und ") + last;
}

// The position in fieldNames serves as the enum's value, so both must keep the same order. The
// name has to be in the list: a miss would yield the index one past its end.
calc::Field fieldNamed(std::string_view name) {
    const auto at = std::find(calc::fieldNames.begin(), calc::fieldNames.end(), name);
    return static_cast<calc::Field>(at - calc::fieldNames.begin());
}

std::optional<calc::Field> namedResult(const QString& word) {
    for (const ResultWord& result : resultWords) {
        if (text(result.word) == word.toLower()) return fieldNamed(result.field);
    }
    return std::nullopt;
}

// The command line's misuses around the grid; %1 is the program's name.
constexpr char otherWindowText[] = "%1: die Option „%2“ gilt nicht mit %3; „%1 --help“ zeigt die Optionen.\n";
constexpr char needsCsvText[] = "%1: die Option „%2“ gilt nur mit --csv; „%1 --help“ zeigt die Optionen.\n";
constexpr char unknownFieldText[] = "%1: unbekanntes Feld „%2“ für %3; erlaubt sind %4.\n";
constexpr char unknownResultText[] = "%1: unbekanntes Ergebnis „%2“ für --ergebnis; erlaubt sind %3.\n";
constexpr char missingText[] = "%1: für die Kreuztabelle fehlt %2; „%1 --help“ zeigt die Optionen.\n";
// Has neither the program's name nor a line feed, unlike the texts above, because writeGridCsv
// adds both when it prints a problem.
constexpr char sameFieldText[] = "--feld2 muss ein anderes Feld nennen als --feld.";

// Why the options do not make a grid, as a line: an unknown field or
// result, or a missing option.
std::optional<QString> misuse(const QCommandLineParser& parser, const QString& program) {
    for (const AxisOptions& axis : axisOptions) {
        const QString name = parser.value(text(axis.field));
        // An absent option is not an unknown field; it is left to the loop over the needed options
        // below, which reports it as missing.
        if (parser.isSet(text(axis.field)) && !commandLineField(name)) {
            return text(unknownFieldText).arg(program, name, dashed(axis.field), commandLineFields());
        }
    }
    if (parser.isSet(text(resultOption)) && !namedResult(parser.value(text(resultOption)))) {
        return text(unknownResultText).arg(program, parser.value(text(resultOption)), allowedResults());
    }
    // Comes after the checks of the names, so a mistyped field is reported even when other options
    // are missing too.
    for (const char* name : neededOptions()) {
        if (!parser.isSet(text(name))) return text(missingText).arg(program, dashed(name));
    }
    return std::nullopt;
}

// Call only after misuse() has returned nothing: the fields and the result are dereferenced
// without a check, and misuse() is what guarantees that they are present and known.
calc::GridInputs gridInputs(const QCommandLineParser& parser, rtl::Separator separator) {
    calc::GridInputs inputs = calc::startingGridInputs(separator);
    applyFieldOptions(parser, inputs.matchup);
    inputs.rowField = *commandLineField(parser.value(text(rowOptions.field)));
    inputs.columnField = *commandLineField(parser.value(text(columnOptions.field)));
    for (const AxisOptions& axis : axisOptions) {
        // The range texts are stored as typed, not converted, so that unreadableOption can check
        // them and quote them in its message.
        inputs.range(axis.axis) = {parser.value(text(axis.from)).toStdString(), parser.value(text(axis.to)).toStdString(),
                                   parser.value(text(axis.step)).toStdString()};
    }
    inputs.result = *namedResult(parser.value(text(resultOption)));
    return inputs;
}

// The first range text, then field option, that is not a number.
std::optional<QString> unreadableOption(const QCommandLineParser& parser, const calc::GridInputs& inputs) {
    // Reports one problem at a time, in the order from, to, step, rows first: if --bis and --von2
    // are both unreadable, --bis is named.
    for (const AxisOptions& axis : axisOptions) {
        const calc::GridRange& range = inputs.range(axis.axis);
        const std::pair<const char*, const std::string*> texts[] = {
            {axis.from, &range.from}, {axis.to, &range.to}, {axis.step, &range.step}};
        for (const auto& [option, typed] : texts) {
            if (auto problem = unreadableOptionText(dashed(option), *typed, inputs.separator)) return problem;
        }
    }
    return unreadableFieldOption(parser, inputs.separator);
}

// The grid's refusal in the options' words.
QString refusalText(const calc::GridRefusal& refusal) {
    // Handled before the axis is looked up, since this refusal concerns both axes and its text
    // names both options.
    if (refusal.kind == calc::GridRefusal::Kind::sameField) return text(sameFieldText);
    const AxisOptions& axis = refusal.axis == calc::GridAxis::rows ? rowOptions : columnOptions;
    return rangeRefusalText(refusal.range, {dashed(axis.from), dashed(axis.to), dashed(axis.step), axis.values});
}

// The grid as CSV on standard output, or why there is none on standard error.
int writeGridCsv(const QCommandLineParser& parser, const QString& program) {
    if (const std::optional<QString> line = misuse(parser, program)) {
        print(stderr, *line);
        return exitBadOption;
    }
    const calc::GridInputs inputs = gridInputs(parser, commandLineSeparator());
    std::optional<QString> problem = unreadableOption(parser, inputs);
    // The grid is computed only from readable texts; a refusal by computeGrid then fills the same
    // variable, so both kinds of problem share the one print below.
    if (!problem) {
        const calc::Grid grid = calc::computeGrid(inputs);
        if (!grid.refusal) {
            const std::string csv = calc::gridCsv(grid, calc::ByteOrderMark::without);
            // The CSV's bytes go out as they are, whereas print() converts messages to the local
            // encoding.
            std::fwrite(csv.data(), 1, csv.size(), stdout);
            return exitDone;
        }
        problem = refusalText(*grid.refusal);
    }
    print(stderr, QStringLiteral("%1: %2\n").arg(program, *problem));
    return exitBadOption;
}

// The help's lines; %1 is the name the program was called by.
constexpr char helpHead[] =
    "\n"
    "Kreuztabelle:\n"
    "  %1 --kreuztabelle\n"
    "      Öffnet das Fenster „Kreuztabelle“ statt des Hauptfensters.\n"
    "  %1 --csv --feld FELD --von TEXT --bis TEXT --schritt TEXT\n"
    "      --feld2 FELD --von2 TEXT --bis2 TEXT --schritt2 TEXT\n"
    "      --ergebnis ERGEBNIS [Feldoptionen]\n"
    "      Rechnet jede Zelle wie die beiden Schaltflächen des Hauptfensters, mit\n"
    "      dem Wert ihrer Zeile in --feld und dem ihrer Spalte in --feld2, und\n"
    "      schreibt das Ergebnis jeder Zelle als CSV auf die Standardausgabe;\n"
    "      höchstens %2 Zeilen und %3 Spalten.\n";

struct HelpLine {
    QString option;
    const char* description;
};

std::vector<HelpLine> optionLines() {
    return {
        {QStringLiteral("--feld2 FELD"), "Das Feld, das sich von Spalte zu Spalte ändert."},
        {QStringLiteral("--von2 TEXT"), "Der Wert des Felds in der ersten Spalte."},
        {QStringLiteral("--bis2 TEXT"), "Der größte Wert, den das Feld erreichen darf."},
        {QStringLiteral("--schritt2 TEXT"), "Um wie viel das Feld von Spalte zu Spalte wächst."},
        {QStringLiteral("--ergebnis ERGEBNIS"), "Was jede Zelle zeigt:"},
    };
}

QString helpColumn(const std::vector<HelpLine>& lines) {
    qsizetype width = 0;
    for (const HelpLine& line : lines) width = std::max(width, line.option.size());
    QString column;
    for (const HelpLine& line : lines) {
        // The negative width pads on the right. In optionLines the longest entry, "--ergebnis
        // ERGEBNIS", has 19 characters, so "--feld2 FELD" with 12 gets 7 blanks before the two
        // that separate the columns.
        column += QStringLiteral("  %1  %2\n").arg(line.option, -static_cast<int>(width)).arg(text(line.description));
    }
    return column;
}

// ERGEBNIS's words, each with the result's caption in the window.
QString resultLines() {
    std::vector<HelpLine> lines;
    for (std::size_t i = 0; i < std::size(resultWords); ++i) {
        lines.push_back({QStringLiteral("  ") + text(resultWords[i].word), form::grid::resultChoices[i].caption});
    }
    // Measured as a column of its own: with the indent the longest words have 10 characters, so
    // the captions do not line up with the descriptions of the options above.
    return helpColumn(lines);
}

}  // namespace

// The rows' options and --csv are not registered here, yet answerGridOptions asks for them, so its
// parser must also have been through the functions that add those.
void addGridOptions(QCommandLineParser& parser) {
    QList<QCommandLineOption> options = {QCommandLineOption(text(windowOption))};
    for (const char* name : gridOnlyOptions()) {
        // A value name makes the option take a value; the window option above has none and is a
        // plain switch.
        options << QCommandLineOption(text(name), QString(), std::string_view(name) == resultOption ? QStringLiteral("ERGEBNIS") : QStringLiteral("TEXT"));
    }
    for (QCommandLineOption& option : options) {
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

QString gridHelpText(const QString& program) {
    // One call fills all three places, so a "%2" within the program's name is not taken for a
    // placeholder.
    return text(helpHead).arg(program, QString::number(calc::maxGridRows), QString::number(calc::maxGridColumns)) + helpColumn(optionLines()) +
           resultLines();
}

// Returns nothing both when no grid option is given and when --kreuztabelle alone should open the
// window. "--csv --feld ..." without a column option or --ergebnis is therefore not claimed here,
// while "--csv --kreuztabelle" is and needs the full set of options.
std::optional<int> answerGridOptions(const QCommandLineParser& parser, const QString& program) {
    const std::optional<QString> gridOnly = firstGiven(parser, gridOnlyOptions());
    const bool window = parser.isSet(text(windowOption));
    if (!window && !gridOnly) return std::nullopt;
    const bool csv = parser.isSet(text(csvOption));
    std::optional<QString> line;
    if (const std::optional<QString> other = otherWindow(parser)) {
        // gridOnly holds a value whenever window is false, because the early return above has
        // dealt with the case where both are absent.
        line = text(otherWindowText).arg(program, window ? dashed(windowOption) : *gridOnly, *other);
    } else if (!csv && gridOnly) {
        line = text(needsCsvText).arg(program, *gridOnly);
    }
    if (line) {
        print(stderr, *line);
        return exitBadOption;
    }
    if (csv) return writeGridCsv(parser, program);
    return std::nullopt;
}

bool opensGridWindow(const QStringList& arguments) {
    QCommandLineParser parser;
    // Arguments that do not parse count as not opening the window, and so does --csv, which writes
    // the table instead. The list must begin with the program's name, which Qt's parser skips.
    return parses(arguments, parser) && parser.isSet(text(windowOption)) && !parser.isSet(text(csvOption));
}

}  // namespace qt

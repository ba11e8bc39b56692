/*
 * Turns the command line's series options into calc::SeriesInputs, which either become CSV on
 * standard output or fill the series window. Both routes start from default texts and lay the
 * options given over them with applyOptions. For CSV, answerSeriesOptions takes a parser that has
 * already parsed: misuse refuses bad combinations first, then writeCsv checks the numbers,
 * computes and prints. For the window, opensSeriesWindow and fillSeriesWindow each parse the
 * argument list with a parser of their own. The tables rangeOptions and calc::inputFields drive
 * registration, filling, number checks and help lines alike.
 */
#include "qt/series_options.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <QCommandLineParser>
#include <QLocale>
#include <QPushButton>
#include <QTimer>

#include "qt/Unit2.h"
#include "qt/battle_options.h"
#include "qt/command_line.h"
#include "qt/grid_options.h"
#include "qt/toolkit_options.h"
#include "calc/series.h"
#include "calc/series_handlers.h"
#include "calc/series_table.h"
#include "form/series_window.h"
#include "form/text_rules.h"
#include "rtl/failure.h"
#include "rtl/read_number.h"

namespace qt {
namespace {

namespace series = form::series;

// Option names without their dashes, as the parser wants them. The help lines and refusal texts
// below spell the same names out again, so a renamed option has to be changed there too.
constexpr char windowOption[] = "verlauf";
constexpr char csvOption[] = "csv";
constexpr char fieldOption[] = "feld";
constexpr char tickedOption[] = "elementresistenz";

// The options holding the texts of the series' own fields, in their order.
struct RangeOption {
    const char* name;
    const char* field;  // the window's field for it
    // A pointer to member, so that one loop can read or write all three texts as
    // inputs.*option.text.
    std::string calc::SeriesInputs::*text;
    const char* description;
};
// The order here is the order of the help lines, of the number checks and of the search for the
// first option given.
const RangeOption rangeOptions[] = {
    {"von", "EVon", &calc::SeriesInputs::from, "Der Wert des Felds in der ersten Zeile."},
    {"bis", "EBis", &calc::SeriesInputs::to, "Der größte Wert, den das Feld erreichen darf."},
    {"schritt", "ESchritt", &calc::SeriesInputs::step, "Um wie viel das Feld von Zeile zu Zeile wächst."},
};

QString text(const char* utf8) { return QString::fromUtf8(utf8); }

// The field's option and FELD value: its name without the "E", in lower
// case ("EATK" gives "atk").
QString optionName(calc::Field field) {
    return QString::fromStdString(calc::commandLineName(field));
}

QString captionOf(calc::Field field) { return QString::fromStdString(calc::fieldCaption(field)); }

// The line goes out in the locale's encoding. It is passed to fputs as plain text, not as a
// format, so a percent sign in something the user typed is printed as it stands.
void print(std::FILE* stream, const QString& line) { std::fputs(line.toLocal8Bit().constData(), stream); }


// The first option given that fills a field, as written on the command line
// ("--atk"); nothing when there is none.
std::optional<QString> firstFieldOption(const QCommandLineParser& parser) {
    // The search follows this fixed list, not the order of typing: for "--atk 5 --von 1" the
    // answer is "--von".
    QStringList names = {text(fieldOption)};
    for (const RangeOption& option : rangeOptions) names << text(option.name);
    for (calc::Field field : calc::inputFields) names << optionName(field);
    names << text(tickedOption);
    for (const QString& name : names) {
        if (parser.isSet(name)) return QStringLiteral("--") + name;
    }
    return std::nullopt;
}

// True only when all three are there; --von and --bis without --schritt do not make a range.
bool rangeGiven(const QCommandLineParser& parser) {
    return std::all_of(std::begin(rangeOptions), std::end(rangeOptions),
                       [&](const RangeOption& option) { return parser.isSet(text(option.name)); });
}

// The field options' texts and the check box over a series' or a matchup's.
template <typename Inputs>
void applyFieldTexts(const QCommandLineParser& parser, Inputs& inputs) {
    // Only options that were given are written, so every other field keeps the text it had. Inputs
    // needs no more than text(field) and elementResistanceTicked, which lets a series and a
    // matchup share this.
    for (calc::Field field : calc::inputFields) {
        if (parser.isSet(optionName(field))) inputs.text(field) = parser.value(optionName(field)).toStdString();
    }
    // The option can set the tick but not clear it.
    if (parser.isSet(text(tickedOption))) inputs.elementResistanceTicked = true;
}

// The options' texts over the inputs; the field to vary must be known.
void applyOptions(const QCommandLineParser& parser, calc::SeriesInputs& inputs) {
    // The looked-up field is dereferenced unchecked: an unknown FELD must have been turned away
    // before, as misuse does for the CSV route.
    if (parser.isSet(text(fieldOption))) inputs.varied = *commandLineField(parser.value(text(fieldOption)));
    for (const RangeOption& option : rangeOptions) {
        if (parser.isSet(text(option.name))) inputs.*option.text = parser.value(text(option.name)).toStdString();
    }
    applyFieldTexts(parser, inputs);
}

// What the series window shows as it opens: the starting texts of its
// fields, its check box clear and the starting choice.
calc::SeriesInputs openingInputs(rtl::Separator separator) {
    // The varied field and the range texts come from the window's own description, so options that
    // are not given leave what the window would show anyway. writeCsv can do without this step,
    // since misuse has already insisted on --feld and the whole range.
    calc::SeriesInputs inputs = calc::startingInputs(separator);
    inputs.varied = calc::variedField(series::startingChoice);
    for (const RangeOption& option : rangeOptions) {
        inputs.*option.text = form::control(form::seriesWindow, option.field).caption;
    }
    return inputs;
}

// The series' range as its refusals name it.
const RangeOptionNames seriesRangeNames = {QStringLiteral("--von"), QStringLiteral("--bis"), QStringLiteral("--schritt"),
                                           "Zeilen"};

// The texts that must be numbers, in the order they are checked: --von,
// --bis and --schritt, then each field option given, in tab order. A field's
// text is checked even where no row's calculation would read it, so that no
// CSV starts with a field that every row would report.
struct OptionText {
    QString option;  // "--von"
    std::string text;
};

void addFieldTexts(const QCommandLineParser& parser, std::vector<OptionText>& texts) {
    for (calc::Field field : calc::inputFields) {
        // Starting texts are left out; only what the user typed is checked here.
        if (parser.isSet(optionName(field))) {
            texts.push_back({QStringLiteral("--") + optionName(field), parser.value(optionName(field)).toStdString()});
        }
    }
}

std::vector<OptionText> numberTexts(const QCommandLineParser& parser, const calc::SeriesInputs& inputs) {
    std::vector<OptionText> texts;
    for (const RangeOption& option : rangeOptions) {
        // The range texts are taken from the inputs, not from the parser, so applyOptions has to
        // run before this.
        texts.push_back({QStringLiteral("--") + text(option.name), inputs.*option.text});
    }
    addFieldTexts(parser, texts);
    return texts;
}

// The first of the texts that is not a number, named by its option.
std::optional<QString> unreadableOption(const std::vector<OptionText>& texts, rtl::Separator separator) {
    for (const OptionText& option : texts) {
        if (auto problem = unreadableOptionText(option.option, option.text, separator)) return problem;
    }
    return std::nullopt;
}

// The series as CSV on standard output, or why there is none on standard
// error.
int writeCsv(const QCommandLineParser& parser, const QString& program) {
    // One separator serves the starting texts and the reading of the typed ones, so both follow
    // the same notation.
    const rtl::Separator separator = commandLineSeparator();
    calc::SeriesInputs inputs = calc::startingInputs(separator);
    applyOptions(parser, inputs);
    // The texts are checked before anything is computed, so a typing error is reported under its
    // option's name and nothing has reached standard output by then.
    std::optional<QString> problem = unreadableOption(numberTexts(parser, inputs), separator);
    if (!problem) {
        const calc::Series series = calc::computeSeries(inputs);
        if (!series.refusal) {
            const std::string csv = calc::seriesCsv(series, calc::ByteOrderMark::without);
            std::fwrite(csv.data(), 1, csv.size(), stdout);
            return exitDone;
        }
        // Reached only with a refusal, so problem holds a text on both ways to the print below.
        problem = rangeRefusalText(*series.refusal, seriesRangeNames);
    }
    // Both values go into one arg call, which replaces the markers in a single pass; a "%1" inside
    // the typed text is therefore not filled in again.
    print(stderr, QStringLiteral("%1: %2\n").arg(program, *problem));
    return exitBadOption;
}

constexpr char unknownFieldText[] = "%1: unbekanntes Feld „%2“ für --feld; erlaubt sind %3.\n";
// %1 stands here twice, and arg replaces every occurrence with the program's name.
constexpr char csvNeedsRangeText[] =
    "%1: --csv braucht --feld, --von, --bis und --schritt oder --tabelle DATEI; „%1 --help“ zeigt die Optionen.\n";
constexpr char fieldsNeedSeriesText[] =
    "%1: die Option „%2“ gilt nur mit --csv oder --verlauf; „%1 --help“ zeigt die Optionen.\n";

// The first complaint that applies is the one reported. "--csv --feld xyz" is told about the
// unknown field, not about the missing range, and "--atk 5" alone is told that --atk needs --csv
// or --verlauf. With --verlauf an incomplete range is accepted.
std::optional<QString> misuse(const QCommandLineParser& parser, const QString& program) {
    const bool csv = parser.isSet(text(csvOption));
    if (parser.isSet(text(fieldOption)) && !commandLineField(parser.value(text(fieldOption)))) {
        return text(unknownFieldText).arg(program, parser.value(text(fieldOption)), commandLineFields());
    }
    if (csv && !(parser.isSet(text(fieldOption)) && rangeGiven(parser))) return text(csvNeedsRangeText).arg(program);
    if (const std::optional<QString> field = firstFieldOption(parser); !csv && !parser.isSet(text(windowOption)) && field) {
        return text(fieldsNeedSeriesText).arg(program, *field);
    }
    return std::nullopt;
}

// The help's lines: each option with its value's name and what it does.
struct HelpLine {
    // Holds the dashes and the value's name too, because helpColumn pads this whole text.
    QString option;
    QString description;
};

std::vector<HelpLine> seriesHelpLines() {
    std::vector<HelpLine> lines = {
        {QStringLiteral("--verlauf"), text("Öffnet das Fenster „Werteverlauf“ statt des Hauptfensters.")},
        {QStringLiteral("--csv"), text("Schreibt den Werteverlauf als CSV auf die Standardausgabe.")},
        {QStringLiteral("--feld FELD"), text("Das Feld, das sich von Zeile zu Zeile ändert.")},
    };
    for (const RangeOption& option : rangeOptions) {
        lines.push_back({QStringLiteral("--%1 TEXT").arg(text(option.name)), text(option.description)});
    }
    return lines;
}

std::vector<HelpLine> fieldHelpLines() {
    std::vector<HelpLine> lines;
    for (calc::Field field : calc::inputFields) {
        lines.push_back({QStringLiteral("--%1 TEXT").arg(optionName(field)),
                         text("Der Text im Feld „%1“.").arg(captionOf(field))});
    }
    lines.push_back({QStringLiteral("--elementresistenz"), text("Setzt das Häkchen bei „Elementresistenz?“.")});
    return lines;
}

// %1 is the name the program was called by, %2 the list of fields.
constexpr char helpHead[] =
    "\n"
    "Werteverlauf:\n"
    "  %1 --verlauf [Feldoptionen]\n"
    "  %1 --csv --feld FELD --von TEXT --bis TEXT\n"
    "      --schritt TEXT [Feldoptionen]\n"
    "FELD ist %2\n"
    "(Groß-/Kleinschreibung egal).\n"
    "Ein Eingabefeld ohne Option behält seinen Anfangswert. Zahlen werden mit dem\n"
    "Dezimaltrennzeichen der Regionaleinstellungen gelesen und geschrieben\n"
    "(LC_ALL, LC_NUMERIC, LANG).\n"
    "\n";
constexpr char fieldHelpHeading[] = "\nFeldoptionen:\n";

// A negative field width makes arg align to the left and pad on the right: at width 18, "--von
// TEXT" with its 10 characters gets 8 blanks before the two that separate the columns.
QString helpColumn(const std::vector<HelpLine>& lines, qsizetype width) {
    QString column;
    for (const HelpLine& line : lines) {
        column += QStringLiteral("  %1  %2\n").arg(line.option, -static_cast<int>(width)).arg(line.description);
    }
    return column;
}

}  // namespace

// Has to run before the parser parses, because parse() fails on options it does not know. A value
// name such as FELD or TEXT is what makes an option expect a value; --verlauf, --csv and
// --elementresistenz have none and are plain switches.
void addSeriesOptions(QCommandLineParser& parser) {
    QList<QCommandLineOption> options = {
        QCommandLineOption(text(windowOption)),
        QCommandLineOption(text(csvOption)),
        QCommandLineOption(text(fieldOption), QString(), QStringLiteral("FELD")),
        QCommandLineOption(text(tickedOption)),
    };
    for (const RangeOption& option : rangeOptions) options << QCommandLineOption(text(option.name), QString(), QStringLiteral("TEXT"));
    for (calc::Field field : calc::inputFields) options << QCommandLineOption(optionName(field), QString(), QStringLiteral("TEXT"));
    for (QCommandLineOption& option : options) {
        // Qt's generated help leaves these out; seriesHelpText describes them instead.
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

QString seriesHelpText(const QString& program) {
    const std::vector<HelpLine> series = seriesHelpLines();
    const std::vector<HelpLine> fields = fieldHelpLines();
    // The width is measured over both lists, so the descriptions under "Werteverlauf" and
    // "Feldoptionen" start in the same column.
    qsizetype width = 0;
    for (const auto* lines : {&series, &fields}) {
        for (const HelpLine& line : *lines) width = std::max(width, line.option.size());
    }
    return text(helpHead).arg(program, commandLineFields(" oder ")) + helpColumn(series, width) + text(fieldHelpHeading) +
           helpColumn(fields, width);
}

std::optional<calc::Field> commandLineField(const QString& name) {
    for (calc::Field field : calc::inputFields) {
        // Only the typed name is lowered, so this relies on calc::commandLineName giving lower
        // case.
        if (optionName(field) == name.toLower()) return field;
    }
    return std::nullopt;
}

QString commandLineFields(const char* lastJoint) {
    QStringList names;
    for (calc::Field field : calc::inputFields) names << optionName(field);
    // takeLast needs at least one name in the list. Names a, b and c with the default joint give
    // "a, b und c".
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + text(lastJoint) + last;
}

// The wording is shared by any stepped range; the caller's names fill the gaps. With the series'
// names and a limit of 1000, tooManyRows begins "Es sind höchstens 1000 Zeilen möglich. Bitte
// --schritt vergrößern".
QString rangeRefusalText(const calc::SeriesRefusal& refusal, const RangeOptionNames& names) {
    using Kind = calc::SeriesRefusal::Kind;
    const QString values = text(names.values);
    switch (refusal.kind) {
    case Kind::stepNotPositive: return text("%1 muss größer als 0 sein.").arg(names.step);
    case Kind::fromAboveTo: return text("%1 darf nicht größer als %2 sein.").arg(names.from, names.to);
    case Kind::tooManyRows:
        return text("Es sind höchstens %1 %2 möglich. Bitte %3 vergrößern oder den Abstand zwischen %4 und %5 "
                    "verkleinern.")
            .arg(QString::number(refusal.limit), values, names.step, names.from, names.to);
    // The markers are filled in a different order here: the values' name comes first, then the
    // limit.
    case Kind::tooManyDigits:
        return text("Die Werte der %1 hätten mehr als %2 gültige Stellen. Bitte %3 und %4 mit weniger Stellen angeben.")
            .arg(values, QString::number(refusal.limit), names.from, names.step);
    }
    // Reached only by a kind without a case above. As the switch has no default, compilers that
    // warn about unhandled enumerators will point to it when a kind is added.
    return {};
}

std::optional<QString> unreadableOptionText(const QString& option, const std::string& typed, rtl::Separator separator) {
    try {
        // The number itself is dropped; what counts is whether reading it throws. Exceptions other
        // than rtl::Failure pass through to the caller.
        rtl::readNumber(typed, separator);
    } catch (const rtl::Failure& failure) {
        return QStringLiteral("%1: %2").arg(option, QString::fromStdString(form::errorBoxText(failure.text())));
    }
    return std::nullopt;
}

rtl::Separator commandLineSeparator() {
    return rtl::separatorFromSetting(QLocale::system().decimalPoint().toStdString());
}

void applyFieldOptions(const QCommandLineParser& parser, calc::Matchup& matchup) { applyFieldTexts(parser, matchup); }

// Checks the field options alone, without the range texts that writeCsv adds in front.
std::optional<QString> unreadableFieldOption(const QCommandLineParser& parser, rtl::Separator separator) {
    std::vector<OptionText> texts;
    addFieldTexts(parser, texts);
    return unreadableOption(texts, separator);
}

std::optional<QString> firstSeriesOnlyOption(const QCommandLineParser& parser) {
    // --csv is missing on purpose of the list's meaning: the usage text offers it with --tabelle
    // as well, so it does not belong to the series alone.
    QStringList names = {text(windowOption), text(fieldOption)};
    for (const RangeOption& option : rangeOptions) names << text(option.name);
    for (const QString& name : names) {
        if (parser.isSet(name)) return QStringLiteral("--") + name;
    }
    return std::nullopt;
}

std::optional<int> answerSeriesOptions(const QCommandLineParser& parser, const QString& program) {
    // misuse must come first: writeCsv relies on a known field and a complete range. When --csv
    // and --verlauf are both given, the CSV is written and its exit code returned.
    if (const std::optional<QString> line = misuse(parser, program)) {
        print(stderr, *line);
        return exitBadOption;
    }
    if (parser.isSet(text(csvOption))) return writeCsv(parser, program);
    return std::nullopt;
}

namespace {

// Qt's options are the toolkit's even when it has left some in the list.
bool parses(const QStringList& arguments, QCommandLineParser& parser) {
    // Makes "-feld" mean "--feld"; by default Qt would read it as the short options f, e, l and d.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    addSeriesOptions(parser);
    addBattleOptions(parser);
    addGridOptions(parser);
    addToolkitOptions(parser);
    // parse() reports failure by its result alone, whereas process() would print a message and end
    // the program.
    return parser.parse(arguments);
}

}  // namespace

bool opensSeriesWindow(const QStringList& arguments) {
    QCommandLineParser parser;
    // Arguments that do not parse count as not asking for the window.
    return parses(arguments, parser) && parser.isSet(text(windowOption));
}

void fillSeriesWindow(TForm2& window, const QStringList& arguments) {
    QCommandLineParser parser;
    // The result is not tested here, so the arguments must be ones that parse, with a known FELD
    // if --feld is among them.
    parses(arguments, parser);
    // The window's separator is used, so the starting texts match the notation the window itself
    // reads.
    calc::SeriesInputs inputs = openingInputs(window.decimalSeparator());
    applyOptions(parser, inputs);
    window.setInputs(inputs);
    if (rangeGiven(parser)) {
        // The button is found by its object name, which must be the one the form description gives
        // the enter button.
        auto* calculate = window.findChild<QPushButton*>(text(form::enterButton(form::seriesWindow)->name));
        // A zero timer puts the click off until the event loop runs. The button is also the
        // timer's context, so the click is dropped if the button is destroyed first.
        QTimer::singleShot(0, calculate, &QPushButton::click);
    }
}

}  // namespace qt

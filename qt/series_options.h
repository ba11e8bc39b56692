#pragma once
// The command line's options for the series: --verlauf opens the series
// window, --csv writes the series to standard output without a window, and
// the options after them fill the fields (--feld, --von, --bis, --schritt,
// one option per input field, --elementresistenz).
#include <optional>
#include <string>

#include <QString>
#include <QStringList>

#include "rtl/decimal_separator.h"

class QCommandLineParser;
class TForm2;

namespace calc {
enum class Field;
struct Matchup;
struct SeriesRefusal;
}

namespace qt {

// Adds the series options to the program's parser.
void addSeriesOptions(QCommandLineParser& parser);

// The help's section on them, for the program called by that name.
QString seriesHelpText(const QString& program);

// Answers the series options once the command line has parsed: with --csv
// the series' CSV on standard output (exit 0), or on standard error
// (exit 2) why there is none: a refusal in the options' words, or an option
// whose text is not a number, named; an unknown --feld, --csv without its range, or a
// field option without --csv or --verlauf: a German line, exit 2. Nothing
// when the program goes on. `program` is the name it was called by.
std::optional<int> answerSeriesOptions(const QCommandLineParser& parser, const QString& program);

// Whether the arguments left after the toolkit took its own ask for the
// series window.
bool opensSeriesWindow(const QStringList& arguments);

// The decimal separator the command line reads and writes numbers with: the
// regional settings' (LC_ALL, LC_NUMERIC, LANG).
rtl::Separator commandLineSeparator();

// The field a FELD value names, in any case ("ATK", "atk"); nothing for none.
std::optional<calc::Field> commandLineField(const QString& name);

// "atk, waffe, …, agi und eva", with `lastJoint` before the last name.
QString commandLineFields(const char* lastJoint = " und ");

// A range's options as its refusals name them, and what its values make
// ("Zeilen").
struct RangeOptionNames {
    QString from, to, step;
    const char* values;
};

// A stepped range's refusal in the command line's words.
QString rangeRefusalText(const calc::SeriesRefusal& refusal, const RangeOptionNames& names);

// "--von: 'abc' ist kein gültiger Gleitkommawert." when the option's text is
// not a number (or beyond the double range) by the main window's rule.
std::optional<QString> unreadableOptionText(const QString& option, const std::string& text, rtl::Separator separator);

// The field options' texts and --elementresistenz over the matchup's.
void applyFieldOptions(const QCommandLineParser& parser, calc::Matchup& matchup);

// "--atk: 'x' ist kein gültiger Gleitkommawert." for the first field option
// given, in tab order, whose text is not a number; nothing when all are.
std::optional<QString> unreadableFieldOption(const QCommandLineParser& parser, rtl::Separator separator);

// The first option given that belongs to the series alone (--verlauf,
// --feld, --von, --bis, --schritt), as written ("--feld"); nothing for none.
std::optional<QString> firstSeriesOnlyOption(const QCommandLineParser& parser);

// Fills the window's fields from the options; with --von, --bis and
// --schritt all given, the window computes the series once it runs.
void fillSeriesWindow(TForm2& window, const QStringList& arguments);

}  // namespace qt

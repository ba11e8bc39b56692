// The German notices for a table refused as a whole.
#include <string>

#include "calc/matchup.h"
#include "calc/series_table.h"
#include "calc/table_read.h"

namespace calc {

namespace {

// A count in German prose: "10.000".
std::string germanNumber(std::size_t number) {
    // Works from the right, so the places still to be marked do not shift: 1234567 becomes
    // 1234.567, then 1.234.567. Up to three digits stay bare.
    std::string digits = std::to_string(number);
    for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ".");
    return digits;
}

std::string quoted(std::string_view text) { return "„" + std::string(text) + "“"; }

}  // namespace

std::string tableNotice(const TableRefusal& refusal) {
    using Kind = TableRefusal::Kind;
    // Formatted before the kind is known; for a kind that has no line this is just "0", and its
    // text leaves it out.
    const std::string line = germanNumber(refusal.line);
    switch (refusal.kind) {
    case Kind::noHeader:
        return "Die Tabelle ist leer. Bitte eine Tabelle mit einer Kopfzeile (den Namen der Spalten) einfügen oder "
               "öffnen.";
    case Kind::unterminatedQuote:
        return "In Zeile " + line +
               " fehlt zu einem Anführungszeichen das schließende. Bitte die Anführungszeichen der Tabelle prüfen.";
    case Kind::tooManyRows:
        // The limit comes from the refusal and not from maxWindowRows, because a caller of
        // readTable may set another.
        return "Die Tabelle hat mehr als " + germanNumber(refusal.limit) +
               " Zeilen unter der Kopfzeile. Bitte sie in Teile von höchstens " + germanNumber(refusal.limit) +
               " Zeilen aufteilen.";
    case Kind::lineTooLong:
        // Shifting by 20 turns bytes into MiB, so the limit of 16 << 20 reads "16".
        return "Zeile " + line + " ist länger als " + germanNumber(maxLineBytes >> 20) +
               " MiB. Bitte die Zeile kürzen oder ihre Anführungszeichen prüfen.";
    case Kind::noField:
        // Captions and command-line names are looked up, so the examples follow a renamed field.
        return "Keine Spalte der Kopfzeile benennt ein Feld. Bitte die Spalten wie die Felder benennen, etwa " +
               quoted(fieldCaption(Field::EATK)) + ", " + quoted(fieldCaption(Field::EDEF)) + ", " +
               quoted(fieldCaption(Field::EHP)) + " oder " + quoted(commandLineName(Field::EATK)) + ", " +
               quoted(commandLineName(Field::EDEF)) + ", " + quoted(commandLineName(Field::EHP)) + ".";
    case Kind::fieldTwice:
        return "Die Spalte " + quoted(refusal.name) +
               " steht zweimal in der Kopfzeile. Bitte eine der beiden umbenennen oder löschen.";
    }
    // Reached only by a value outside the enumeration, since each case returns. Without a default
    // label, a compiler can warn about a new kind that has no text.
    return {};
}

}  // namespace calc

#pragma once
// Opening and saving the Kampftabelle's table: what the open and save
// dialogs offer and what the error boxes say when a file cannot be read or
// written. Texts are UTF-8.
#include <string>
#include <string_view>

#include "form/series_file.h"

namespace form::battle {

using series::FileType;

inline constexpr const char* openTitle = "Kampftabelle öffnen";
inline constexpr FileType openFileTypes[] = {
    {"Tabellen (CSV, Text)", "*.csv *.tsv *.txt"},
    {"Alle Dateien", "*"},
};

inline constexpr const char* saveTitle = "Kampftabelle speichern";
inline constexpr const char* suggestedFileName = "Kampftabelle.csv";
inline constexpr const FileType (&saveFileTypes)[2] = series::fileTypes;

// The error box's text when the chosen, dropped or named file cannot be
// read; %s is the file's path. It ends with its own question mark.
inline constexpr std::string_view openFailedText =
    "Die Datei „%s“ konnte nicht gelesen werden. Gibt es sie noch, und darf sie gelesen werden?";

inline std::string openFailure(std::string_view path) {
    const std::size_t slot = openFailedText.find("%s");
    return std::string(openFailedText.substr(0, slot)).append(path).append(openFailedText.substr(slot + 2));
}

// The notice when Einfügen finds no text on the clipboard.
inline constexpr const char* emptyClipboardNotice =
    "Die Zwischenablage enthält keinen Text. Bitte die Tabelle mit ihrer Kopfzeile in der Tabellenkalkulation "
    "kopieren und dann „Einfügen“ wählen.";

}  // namespace form::battle

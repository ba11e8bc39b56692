#pragma once
// Saving the series window's table: what the save dialog offers and what the
// error box says when the file cannot be written. Texts are UTF-8.
#include <string>
#include <string_view>

namespace form::series {

inline constexpr const char* saveTitle = "Werteverlauf speichern";
inline constexpr const char* suggestedFileName = "Werteverlauf.csv";

// The dialog's file types: a description and its name pattern.
struct FileType {
    const char* description;
    const char* pattern;
};
inline constexpr FileType fileTypes[] = {
    {"CSV-Dateien", "*.csv"},
    {"Alle Dateien", "*"},
};

// The error box's text when the chosen file cannot be written; %s is the
// file's path. It ends with its own question mark: shown as it is, with no
// full stop added. An existing file of that name keeps what it held.
inline constexpr std::string_view saveFailedText =
    "Die Datei „%s“ konnte nicht gespeichert werden. Ist sie in einem anderen Programm geöffnet oder schreibgeschützt?";

// The box's text for that path, the path inserted as given.
inline std::string saveFailure(std::string_view path) {
    const std::size_t slot = saveFailedText.find("%s");
    return std::string(saveFailedText.substr(0, slot)).append(path).append(saveFailedText.substr(slot + 2));
}

}  // namespace form::series

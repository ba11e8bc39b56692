#pragma once
// Files the user gives the page: one chosen in the browser's file picker,
// one dropped onto the page, or one the installed app was opened with; and
// a file's bytes, read whole. Choosing and reading wait for the browser
// (the page is built with Asyncify).
#include <functional>
#include <optional>
#include <span>
#include <string>

#include <emscripten/val.h>

#include "form/series_file.h"

namespace web {

using emscripten::val;

// The picker's list of accepted names ("*.csv *.tsv" → ".csv,.tsv"), from the
// file types of a description; a type of all files accepts every file anyway.
std::string acceptedNames(std::span<const form::series::FileType> types);

// Opens the browser's file picker for those names and waits until the user
// has chosen a file (returned) or cancelled (null).
val chooseFile(const std::string& accepted);

// A file's bytes, read whole; nothing when the browser cannot read it (it
// was removed or changed since it was given, or is no file).
std::optional<std::string> readWhole(val file);

// A file's name, as the user knows it.
std::string fileName(val file);

// For a "dragover" event: whether it carries files, in which case a drop is
// allowed (the event's default prevented) and shown as a copy.
bool allowFileDrop(val event);

// For a "drop" event: the first file it carries, its default (the browser
// opening the file in place of the page) prevented; null when it carries none.
val droppedFile(val event);

// Calls `opened` with the (first) file the installed app is opened with (its
// manifest's file handlers), where the browser has a launch queue.
void listenToLaunchedFiles(std::function<void(val fileHandle)> opened);

// The file behind a launched file's handle, waited for; null when it cannot be had.
val fileOfHandle(val fileHandle);

}  // namespace web

#pragma once
// Writing a file whole or not at all: the bytes go to a new file beside it,
// which then takes its name, so an existing file is never left half-written.
#include <string_view>

#include <QString>

#include "calc/series_window.h"

class QWidget;

namespace qt {

class SaveDialog;

// Writes the bytes to the path; false when the file cannot be written, any
// file of that name left as it was.
bool saveFile(const QString& path, std::string_view bytes);

// Asks the dialog where to save and writes the bytes there: how it ended,
// with the path as the user sees it.
calc::SaveResult saveAsked(SaveDialog& dialog, QWidget& owner, std::string_view bytes);

}  // namespace qt

#pragma once
// Writing a file whole or not at all: the bytes go to a new file beside it,
// which then takes its name, so an existing file is never left half-written.
#include <string_view>

#include <QString>

namespace qt {

// Writes the bytes to the path; false when the file cannot be written, any
// file of that name left as it was.
bool saveFile(const QString& path, std::string_view bytes);

}  // namespace qt

#pragma once
// Reading a file the user chose, dropped or named, whole, as the window's
// behaviour takes it (calc/battle_window.h).
#include <QString>

#include "calc/battle_window.h"

namespace qt {

// The file's bytes, or failed for a folder, a missing or an unreadable file;
// the path as the user sees it either way.
calc::OpenResult readFile(const QString& path);

}  // namespace qt

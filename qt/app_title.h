#pragma once
// The application title: what titles the notices and error boxes and names
// the program in the taskbar.
#include <QString>

namespace qt {

// The executable's file name without its folder, cut at its first full stop,
// every character after the first in lower case: "/opt/x/MY.CALC.EXE" gives "My".
QString applicationTitle(const QString& executablePath);

}  // namespace qt

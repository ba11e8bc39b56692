#pragma once
// Whether the program will find a display, asked before the application
// object exists: without one, Qt's platform plugin would abort the program.
class QCommandLineParser;

namespace qt {

// True when the platform plugin Qt picks can reach its display: the plugins
// named by -platform, else by QT_QPA_PLATFORM, else the desktop's (X11 or
// Wayland). For X11 the server must also answer. Plugins that draw without a
// display server (offscreen, minimal, vnc, ...) always can.
bool displayFound(const QCommandLineParser& parser);

}  // namespace qt

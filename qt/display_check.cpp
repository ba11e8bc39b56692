#include "qt/display_check.h"

#include <QCommandLineParser>
#include <QStringList>

namespace qt {
namespace {

// What Qt tries when neither the command line nor the environment names a plugin.
constexpr char desktopPlatforms[] = "xcb;wayland";

// A plugin that draws through a display server needs that server's address:
// X11's from DISPLAY or -display, Wayland's from WAYLAND_DISPLAY.
bool pluginReachesDisplay(const QString& plugin, bool displayArgument) {
    if (plugin == QLatin1String("xcb")) return displayArgument || !qEnvironmentVariableIsEmpty("DISPLAY");
    if (plugin.startsWith(QLatin1String("wayland"))) return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    return true;
}

// The plugins to try, in Qt's order; each may carry options after a colon.
QStringList chosenPlatforms(const QCommandLineParser& parser) {
    QString platforms = parser.value(QStringLiteral("platform"));
    if (platforms.isEmpty()) platforms = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (platforms.isEmpty()) platforms = QString::fromLatin1(desktopPlatforms);
    return platforms.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

}  // namespace

bool displayFound(const QCommandLineParser& parser) {
    const bool displayArgument = parser.isSet(QStringLiteral("display"));
    for (const QString& platform : chosenPlatforms(parser)) {
        if (pluginReachesDisplay(platform.section(QLatin1Char(':'), 0, 0), displayArgument)) return true;
    }
    return false;
}

}  // namespace qt

#include "qt/display_check.h"

#include <QByteArray>
#include <QCommandLineParser>
#include <QStringList>
#include <xcb/xcb.h>

namespace qt {
namespace {

// What Qt tries when neither the command line nor the environment names a plugin.
constexpr char desktopPlatforms[] = "xcb;wayland";

// Whether the X server at that address lets the program in, as the X11
// plugin will ask it: a DISPLAY that names no running server, or one that
// refuses the program, would make the plugin abort the program.
bool x11DisplayAnswers(const QString& display) {
    const QByteArray address = display.toLocal8Bit();
    xcb_connection_t* connection = xcb_connect(address.constData(), nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

// A plugin that draws through a display server needs that server: X11's at
// the address -display or DISPLAY gives, Wayland's named by WAYLAND_DISPLAY.
bool pluginReachesDisplay(const QString& plugin, const QCommandLineParser& parser) {
    if (plugin == QLatin1String("xcb")) {
        const QString display = parser.isSet(QStringLiteral("display")) ? parser.value(QStringLiteral("display"))
                                                                        : qEnvironmentVariable("DISPLAY");
        return !display.isEmpty() && x11DisplayAnswers(display);
    }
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
    for (const QString& platform : chosenPlatforms(parser)) {
        if (pluginReachesDisplay(platform.section(QLatin1Char(':'), 0, 0), parser)) return true;
    }
    return false;
}

}  // namespace qt

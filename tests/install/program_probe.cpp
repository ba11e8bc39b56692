// Loaded into the installed program before it starts (LD_PRELOAD), to look at
// it from inside as it runs: once the window is up, it opens the notice and
// the error box through the window's own fields and button, and prints what
// titles each box and what the window tells the desktop about itself; then it
// ends the program.
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <xcb/xcb.h>

#include "box_probe.h"

namespace {

struct FieldText {
    const char* field;
    const char* text;
};

// What is typed before "&Schadensberechnung" is pressed, and the box it opens.
struct BoxCase {
    const char* box;
    std::initializer_list<FieldText> texts;
};

const BoxCase boxCases[] = {
    {"notice", {{"EATK", "0"}, {"EWaffe", "0"}, {"EDEF", "999"}, {"EHP", "1"}, {"EElement", "100"}}},
    {"error", {{"EATK", "x"}}},
};

void print(const char* what, const QString& value) {
    std::printf("%s: %s\n", what, qPrintable(value));
}

QWidget* mainWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("Form1")) return widget;
    }
    return nullptr;
}

QString boxTitle(QWidget& window, const BoxCase& box) {
    for (const FieldText& input : box.texts) {
        if (auto* field = window.findChild<QLineEdit*>(QString::fromLatin1(input.field))) field->setText(QString::fromLatin1(input.text));
    }
    test::BoxInspector inspector(Qt::Key_Return);
    if (auto* button = window.findChild<QPushButton*>(QStringLiteral("Button1"))) button->click();
    return inspector.snapshot().seen ? inspector.snapshot().title : QStringLiteral("(no box)");
}

QString iconSource(const QIcon& icon) {
    if (icon.isNull()) return QStringLiteral("none");
    return icon.name().isEmpty() ? QStringLiteral("not from the icon theme") : QStringLiteral("theme ") + icon.name();
}

// The X11 window class, instance and class name, as docks read it; empty on
// other platforms.
QString wmClass(QWidget& window) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return {};
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return {};
    const auto cookie = xcb_get_property(connection, 0, static_cast<xcb_window_t>(window.winId()),
                                         XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    if (!reply) return {};
    const QByteArray value(static_cast<const char*>(xcb_get_property_value(reply.get())),
                           xcb_get_property_value_length(reply.get()));
    return QString::fromLocal8Bit(value.split('\0').mid(0, 2).join(' '));
}

void look() {
    QWidget* window = mainWindow();
    if (!window) {
        std::printf("no window Form1\n");
    } else {
        for (const BoxCase& box : boxCases) print(box.box, boxTitle(*window, box));
        print("window icon", iconSource(window->windowHandle()->icon()));
        print("desktop file", QGuiApplication::desktopFileName());
        print("wm class", wmClass(*window));
    }
    std::fflush(stdout);
    QCoreApplication::exit(0);
}

// Runs as the application object is made; the look waits for the event loop.
void start() {
    QTimer::singleShot(0, qApp, look);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(start)

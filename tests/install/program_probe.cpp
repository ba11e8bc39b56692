// Loaded into the installed program before it starts (LD_PRELOAD), to look at
// it from inside as it runs: once the window is up, it opens the notice and
// the error box through the window's own fields and button, and prints what
// titles each box and what the window tells the desktop about itself (of the
// series window, the Kampftabelle and the Kreuztabelle, what they show after
// their start); then
// it ends the program.
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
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

QWidget* topLevel(const char* name) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String(name)) return widget;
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

// The series window, once what it was started with has run: a field, the
// field varied and the table's rows.
void reportSeriesWindow(QWidget& series) {
    auto* atk = series.findChild<QLineEdit*>(QStringLiteral("EATK"));
    auto* varied = series.findChild<QComboBox*>(QStringLiteral("DDFeld"));
    auto* table = series.findChild<QAbstractItemView*>(QStringLiteral("SGVerlauf"));
    if (!atk || !varied || !table) {
        std::printf("series window without its controls\n");
        return;
    }
    std::printf("series window: %s, EATK %s, varied %s, rows %d\n", qPrintable(series.windowTitle()),
                qPrintable(atk->text()), qPrintable(varied->currentText()), table->model()->rowCount());
}

// The Kampftabelle, once the file it was started with is open: a field, the
// table's rows and its first cell.
void reportBattleWindow(QWidget& battle) {
    auto* atk = battle.findChild<QLineEdit*>(QStringLiteral("EATK"));
    auto* table = battle.findChild<QAbstractItemView*>(QStringLiteral("SGKampf"));
    if (!atk || !table) {
        std::printf("battle window without its controls\n");
        return;
    }
    const QAbstractItemModel& rows = *table->model();
    std::printf("battle window: %s, EATK %s, rows %d, first %s\n", qPrintable(battle.windowTitle()),
                qPrintable(atk->text()), rows.rowCount(), qPrintable(rows.index(0, 0).data().toString()));
}

// The Kreuztabelle as it opens: a field, the two axes' fields and the grid's size.
void reportGridWindow(QWidget& grid) {
    auto* atk = grid.findChild<QLineEdit*>(QStringLiteral("EATK"));
    auto* rows = grid.findChild<QComboBox*>(QStringLiteral("DDZeilen"));
    auto* columns = grid.findChild<QComboBox*>(QStringLiteral("DDSpalten"));
    auto* cells = grid.findChild<QAbstractItemView*>(QStringLiteral("SGKreuz"));
    if (!atk || !rows || !columns || !cells) {
        std::printf("grid window without its controls\n");
        return;
    }
    std::printf("grid window: %s, EATK %s, rows %s, columns %s, cells %d x %d\n", qPrintable(grid.windowTitle()),
                qPrintable(atk->text()), qPrintable(rows->currentText()), qPrintable(columns->currentText()),
                cells->model()->rowCount(), cells->model()->columnCount());
}

void look() {
    if (QWidget* grid = topLevel("Form4")) {
        reportGridWindow(*grid);
        std::fflush(stdout);
        QCoreApplication::exit(0);
        return;
    }
    if (QWidget* battle = topLevel("Form3")) {
        QTimer::singleShot(100, battle, [battle] {  // after the file given has opened
            reportBattleWindow(*battle);
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
        return;
    }
    if (QWidget* series = topLevel("Form2")) {
        QTimer::singleShot(100, series, [series] {  // after the start's own calculation
            reportSeriesWindow(*series);
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
        return;
    }
    QWidget* window = topLevel("Form1");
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

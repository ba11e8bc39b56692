/*
 * Registers a fixed table of option names with a command-line parser, so that parsing does not
 * reject them as unknown. Each entry becomes one hidden option; their values are not read here.
 */
#include "qt/toolkit_options.h"

#include <QCommandLineParser>

namespace qt {
namespace {

struct ToolkitOption {
    const char* name;
    bool takesValue;
};

// The options of QGuiApplication, QApplication and the X11 platform plugin.
constexpr ToolkitOption toolkitOptions[] = {
    {"platform", true},       {"platformpluginpath", true}, {"platformtheme", true},
    {"plugin", true},         {"qwindowgeometry", true},    {"qwindowtitle", true},
    {"qwindowicon", true},    {"geometry", true},           {"title", true},
    {"icon", true},           {"display", true},            {"name", true},
    {"session", true},        {"style", true},              {"stylesheet", true},
    {"qmljsdebugger", true},  {"reverse", false},           {"widgetcount", false},
    {"testability", false},   {"sync", false},              {"nograb", false},
    {"dograb", false},
};

}  // namespace

void addToolkitOptions(QCommandLineParser& parser) {
    for (const ToolkitOption& known : toolkitOptions) {
        const QString name = QString::fromLatin1(known.name);
        // An option takes a value only if its value name is not empty, so its own name serves:
        // "platform" consumes a value, "sync" does not.
        QCommandLineOption option(name, QString(), known.takesValue ? name : QString());
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

}  // namespace qt

#include "qt/application.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

#include "qt/app_title.h"

namespace qt {
namespace {

void loadGermanToolkitTexts(QApplication& application) {
    auto* translator = new QTranslator(&application);
    if (translator->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    }
}

// The icon's sizes built into the program (qt/CMakeLists.txt), for a program
// run without the icon installed in the icon theme.
QIcon builtInIcon() {
    QIcon icon;
    for (const QFileInfo& file : QDir(QStringLiteral(":/app-icon")).entryInfoList(QDir::Files)) {
        icon.addFile(file.filePath());
    }
    return icon;
}

// The title bar, the taskbar and the window switcher show the icon; the
// desktop entry's name becomes the Wayland app id, so that docks match the
// window with its menu entry (on X11 its StartupWMClass does that).
void identifyWindows() {
    const QString id = QString::fromLatin1(applicationId);
    QApplication::setWindowIcon(QIcon::fromTheme(id, builtInIcon()));
    QApplication::setDesktopFileName(id);
}

}  // namespace

void prepareApplication(QApplication& application) {
    QApplication::setApplicationName(applicationTitle(QApplication::applicationFilePath()));
    loadGermanToolkitTexts(application);
    QApplication::setStyle(QStringLiteral("Fusion"));
    identifyWindows();
}

}  // namespace qt

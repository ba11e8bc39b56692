/*
 * Runs the start-up steps on an application object that must already exist, because its title is
 * taken from the executable's path.
 */
#include "app/application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "app/app_title.h"

namespace app {
namespace {

void loadGermanToolkitTexts(QApplication& application) {
    // The parent keeps the translator alive after this function; installing it transfers no
    // ownership.
    auto* translator = new QTranslator(&application);
    if (translator->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    }
}

}  // namespace

void prepareApplication(QApplication& application) {
    QApplication::setApplicationName(applicationTitle(QApplication::applicationFilePath()));
    loadGermanToolkitTexts(application);
    QApplication::setStyle(QStringLiteral("Fusion"));
}

}  // namespace app

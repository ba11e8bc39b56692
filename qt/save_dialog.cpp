#include "qt/save_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>
#include <QStringList>

#include "qt/text.h"
#include "form/series_file.h"

namespace qt {
namespace {

namespace series = form::series;

// "CSV-Dateien (*.csv);;Alle Dateien (*)"
QString filters() {
    QStringList types;
    for (const series::FileType& type : series::fileTypes) {
        types << QStringLiteral("%1 (%2)").arg(fromUtf8(type.description), fromUtf8(type.pattern));
    }
    return types.join(QStringLiteral(";;"));
}

// The suggested file in the user's documents folder, else in the home folder.
QString suggestedPath() {
    const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    const QDir folder = documents.exists() ? documents : QDir::home();
    return folder.filePath(fromUtf8(series::suggestedFileName));
}

}  // namespace

QString QtSaveDialog::askPath(QWidget& owner) {
    const QString path =
        QFileDialog::getSaveFileName(&owner, fromUtf8(series::saveTitle), suggestedPath(), filters());
    owner.activateWindow();
    return path;
}

}  // namespace qt

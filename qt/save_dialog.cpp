#include "qt/save_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>
#include <QStringList>

#include "form/series_file.h"

namespace qt {
namespace {

// "CSV-Dateien (*.csv);;Alle Dateien (*)"
QString filters() {
    QStringList types;
    for (const form::series::FileType& type : form::series::fileTypes) {
        types << QStringLiteral("%1 (%2)").arg(QString::fromUtf8(type.description), QString::fromUtf8(type.pattern));
    }
    return types.join(QStringLiteral(";;"));
}

// The suggested file in the user's documents folder, else in the home folder.
QString suggestedPath() {
    const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    const QDir folder = documents.exists() ? documents : QDir::home();
    return folder.filePath(QString::fromUtf8(form::series::suggestedFileName));
}

}  // namespace

QString QtSaveDialog::askPath(QWidget& owner) {
    const QString path =
        QFileDialog::getSaveFileName(&owner, QString::fromUtf8(form::series::saveTitle), suggestedPath(), filters());
    owner.activateWindow();
    return path;
}

}  // namespace qt

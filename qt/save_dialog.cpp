#include "qt/save_dialog.h"

#include <QFileDialog>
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

}  // namespace

QString QtSaveDialog::askPath(QWidget& owner) {
    const QString path = QFileDialog::getSaveFileName(&owner, QString::fromUtf8(form::series::saveTitle),
                                                      QString::fromUtf8(form::series::suggestedFileName), filters());
    owner.activateWindow();
    return path;
}

}  // namespace qt

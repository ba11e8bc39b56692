/*
 * Asks for a path through the toolkit's file dialogs, for saving and for opening. Both classes
 * keep a FileOffer and turn its texts and types into the dialog's title and filter string when
 * asked; both start in the same folder and hand activation back to the owner whether or not a path
 * was chosen.
 */
#include "qt/save_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>
#include <QStringList>

#include "qt/text.h"

namespace qt {
namespace {

// "CSV-Dateien (*.csv);;Alle Dateien (*)"
QString filters(std::span<const form::series::FileType> types) {
    QStringList offered;
    for (const form::series::FileType& type : types) {
        offered << QStringLiteral("%1 (%2)").arg(fromUtf8(type.description), fromUtf8(type.pattern));
    }
    return offered.join(QStringLiteral(";;"));
}

// The user's documents folder, else the home folder.
QDir startingFolder() {
    const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    // The location may be named without existing on disk, hence the check.
    return documents.exists() ? documents : QDir::home();
}

}  // namespace

// The copied offer holds pointers and a span, so its texts and types must outlive the dialog.
QtSaveDialog::QtSaveDialog(FileOffer offer) : offer_(offer) {}

QString QtSaveDialog::askPath(QWidget& owner) {
    const QString suggested = startingFolder().filePath(fromUtf8(offer_.suggestedFileName));
    const QString path = QFileDialog::getSaveFileName(&owner, fromUtf8(offer_.title), suggested, filters(offer_.types));
    owner.activateWindow();
    return path;
}

QtOpenDialog::QtOpenDialog(FileOffer offer) : offer_(offer) {}

QString QtOpenDialog::askPath(QWidget& owner) {
    const QString path =
        QFileDialog::getOpenFileName(&owner, fromUtf8(offer_.title), startingFolder().path(), filters(offer_.types));
    owner.activateWindow();
    return path;
}

}  // namespace qt

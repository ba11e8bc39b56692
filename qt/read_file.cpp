/*
 * Reads a whole file into a result that starts as failed, with the path already set, and becomes
 * read only once the bytes have arrived without an error.
 */
#include "qt/read_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "qt/text.h"

namespace qt {

calc::OpenResult readFile(const QString& path) {
    calc::OpenResult result{calc::OpenResult::failed, toUtf8(QDir::toNativeSeparators(path)), {}};
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) return result;
    const QByteArray bytes = file.readAll();
    // readAll has no failure value of its own, so a read broken off midway shows only here.
    if (file.error() != QFileDevice::NoError) return result;
    result.outcome = calc::OpenResult::read;
    result.bytes.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return result;
}

}  // namespace qt

#include "qt/save_file.h"

#include <QSaveFile>

namespace qt {

// Unbuffered, so that a write cut short (a full disk) shows in the count
// written: the toolkit's buffered flush at commit lets it pass unnoticed.
bool saveFile(const QString& path, std::string_view bytes) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
           file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size()) &&
           file.commit();
}

}  // namespace qt

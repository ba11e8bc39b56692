#include "qt/save_file.h"

#include <QDir>
#include <QSaveFile>

#include "qt/save_dialog.h"
#include "qt/text.h"

namespace qt {

// Unbuffered, so that a write cut short (a full disk) shows in the count
// written: the toolkit's buffered flush at commit lets it pass unnoticed.
bool saveFile(const QString& path, std::string_view bytes) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
           file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size()) &&
           file.commit();
}

calc::SaveResult saveAsked(SaveDialog& dialog, QWidget& owner, std::string_view bytes) {
    const QString path = dialog.askPath(owner);
    if (path.isEmpty()) return {calc::SaveResult::cancelled, {}};
    const auto outcome = saveFile(path, bytes) ? calc::SaveResult::saved : calc::SaveResult::failed;
    return {outcome, toUtf8(QDir::toNativeSeparators(path))};
}

}  // namespace qt

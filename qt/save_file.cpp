#include "qt/save_file.h"

#include <QSaveFile>

#include "qt/text.h"
#include "form/series_file.h"
#include "rtl/failure.h"

namespace qt {

// Unbuffered, so that a write cut short (a full disk) shows in the count
// written: the toolkit's buffered flush at commit lets it pass unnoticed.
void saveFile(const QString& path, std::string_view bytes) {
    QSaveFile file(path);
    const bool saved = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
                       file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size()) &&
                       file.commit();
    if (!saved) throw rtl::Failure(form::series::saveFailure(toUtf8(path)));
}

}  // namespace qt

#include "qt/app_title.h"

#include "form/text_rules.h"

namespace qt {
namespace {

std::u16string lowered(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())).toLower().toStdU16String();
}

}  // namespace

QString applicationTitle(const QString& executablePath) {
    return QString::fromStdU16String(form::applicationTitle(executablePath.toStdU16String(), u"/", lowered));
}

}  // namespace qt

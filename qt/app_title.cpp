/*
 * Hands the executable's path to the shared title rule and lends it Qt's lower-casing.
 */
#include "qt/app_title.h"

#include "qt/text.h"

#include "form/text_rules.h"

namespace qt {
namespace {

std::u16string lowered(std::u16string_view text) {
    // Qt lowers letters beyond ASCII too: "Ä" gives "ä".
    return toUtf16(fromUtf16(text).toLower());
}

}  // namespace

QString applicationTitle(const QString& executablePath) {
    return fromUtf16(form::applicationTitle(toUtf16(executablePath), u"/", lowered));
}

}  // namespace qt

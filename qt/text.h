#pragma once
// The core's texts are UTF-8 (UTF-16 where a rule counts characters); the
// toolkit's are QString. Every conversion between them goes through here.
#include <string>
#include <string_view>

#include <QString>

namespace qt {

// The whole text, a NUL character in it too.
inline QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string toUtf8(const QString& text) { return text.toStdString(); }

inline QString fromUtf16(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::u16string toUtf16(const QString& text) { return text.toStdU16String(); }

}  // namespace qt

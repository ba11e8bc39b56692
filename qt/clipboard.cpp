#include "qt/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "qt/text.h"

namespace qt {

std::optional<std::string> clipboardText() {
    const QString text = QGuiApplication::clipboard()->text();
    if (text.isEmpty()) return std::nullopt;
    return toUtf8(text);
}

// The clipboard says nothing when it refuses a text; what it holds afterwards does.
bool copyToClipboard(std::string_view text) {
    QClipboard& clipboard = *QGuiApplication::clipboard();
    const QString copied = fromUtf8(text);
    clipboard.setText(copied);
    return clipboard.text() == copied;
}

}  // namespace qt

#include "app/caption_label.h"

#include <algorithm>

#include <QFontMetrics>

namespace app {
namespace {

// The caption as drawn: each LF CR pair becomes a single line feed, so the CR
// neither shows as a blank nor counts in the width.
QString shownText(const QString& caption) {
    QString shown = caption;
    return shown.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
}

constexpr int textFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextIncludeTrailingSpaces;

// The toolkit drops the blanks before a line break from the width, so each
// line is measured on its own.
int widestLine(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(u'\n')) {
        widest = std::max(widest, metrics.boundingRect(QRect(), textFlags, line).width());
    }
    return widest;
}

}  // namespace

CaptionLabel::CaptionLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void CaptionLabel::setCaption(const QString& caption) {
    caption_ = caption;
    setText(shownText(caption));
    adjustSize();
}

QSize CaptionLabel::sizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    return {widestLine(metrics, text()), metrics.boundingRect(QRect(), textFlags, text()).height()};
}

}  // namespace app

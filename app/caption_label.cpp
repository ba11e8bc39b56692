#include "app/caption_label.h"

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
    return fontMetrics().boundingRect(QRect(), textFlags, text()).size();
}

}  // namespace app

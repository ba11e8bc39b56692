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

// The caption as spoken: its lines as one, blanks trimmed and collapsed, and
// without a footnote mark at its end (the footnote goes into the field's
// description instead).
QString spokenText(const QString& caption) {
    QString spoken = caption.simplified();
    if (spoken.endsWith(u'*')) spoken.chop(1);
    return spoken.trimmed();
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
    if (buddy()) buddy()->setAccessibleName(spokenText(caption));
}

void CaptionLabel::labelField(QWidget& field) {
    setBuddy(&field);
    field.setAccessibleName(spokenText(caption_));
}

QSize CaptionLabel::sizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    return {widestLine(metrics, text()), metrics.boundingRect(QRect(), textFlags, text()).height()};
}

}  // namespace app

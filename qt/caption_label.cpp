#include "qt/caption_label.h"

#include <algorithm>

#include <QFontMetrics>

#include "qt/text.h"
#include "form/layout.h"
#include "form/text_rules.h"

namespace qt {
namespace {

// The caption as drawn: its lines joined by single line feeds, so the CR
// neither shows as a blank nor counts in the width.
QString shownText(const QString& caption) {
    const QString lineBreak = fromUtf8(form::lineBreak);
    return QString(caption).replace(lineBreak, QStringLiteral("\n"));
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

QString spokenText(const QString& caption) {
    return fromUtf8(form::spokenName(toUtf8(caption)));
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

}  // namespace qt

#pragma once
// A label that keeps its caption as given and sizes itself to it, and can
// name the field it stands above.
#include <QLabel>
#include <QString>

namespace qt {

class CaptionLabel final : public QLabel {
    Q_OBJECT

public:
    explicit CaptionLabel(QWidget* parent);

    // A line feed followed by a carriage return is one line break; the blanks
    // at line ends belong to the caption and count in its width.
    void setCaption(const QString& caption);
    const QString& caption() const { return caption_; }

    // Makes this label the field's label for screen readers: the field's
    // accessible name follows the caption from now on. Only a "&" in the
    // caption would add a shortcut or change what the label shows, and the
    // window's captions have none.
    void labelField(QWidget& field);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    QString caption_;
};

}  // namespace qt

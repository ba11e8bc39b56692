#pragma once
// The dialog that asks where to save the series, replaceable so the window
// can be tested without it.
#include <QString>

class QWidget;

namespace qt {

class SaveDialog {
public:
    virtual ~SaveDialog() = default;
    // The path the user chose for the file, or an empty text when cancelled.
    virtual QString askPath(QWidget& owner) = 0;
};

// The toolkit's own save dialog, in German, offering "Werteverlauf.csv" in the
// user's documents folder.
class QtSaveDialog final : public SaveDialog {
public:
    QString askPath(QWidget& owner) override;
};

}  // namespace qt

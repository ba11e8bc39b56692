#pragma once
// The dialogs that ask which file to open or where to save one, replaceable
// so the windows can be tested without them.
#include <span>

#include <QString>

#include "form/series_file.h"

class QWidget;

namespace qt {

// What a file dialog offers: its title, the file types to choose from and,
// for saving, the file it suggests.
struct FileOffer {
    const char* title;
    std::span<const form::series::FileType> types;
    const char* suggestedFileName = "";
};

class SaveDialog {
public:
    virtual ~SaveDialog() = default;
    // The path the user chose for the file, or an empty text when cancelled.
    virtual QString askPath(QWidget& owner) = 0;
};

// The toolkit's own save dialog, in German, offering the suggested file in
// the user's documents folder.
class QtSaveDialog final : public SaveDialog {
public:
    explicit QtSaveDialog(FileOffer offer);
    QString askPath(QWidget& owner) override;

private:
    FileOffer offer_;
};

class OpenDialog {
public:
    virtual ~OpenDialog() = default;
    // The path of the file the user chose, or an empty text when cancelled.
    virtual QString askPath(QWidget& owner) = 0;
};

// The toolkit's own open dialog, in German, starting in the user's documents
// folder.
class QtOpenDialog final : public OpenDialog {
public:
    explicit QtOpenDialog(FileOffer offer);
    QString askPath(QWidget& owner) override;

private:
    FileOffer offer_;
};

}  // namespace qt

#pragma once
// Open and save dialogs that answer with a given path (empty: cancelled) and
// count how often they were asked.
#include <QString>

#include "qt/save_dialog.h"

namespace test {

struct PathRecord {
    QString path;
    int asked = 0;
};
using SaveRecord = PathRecord;

template <typename Dialog>
class AnsweringDialog final : public Dialog {
public:
    explicit AnsweringDialog(PathRecord& record) : record_(record) {}
    QString askPath(QWidget&) override {
        ++record_.asked;
        return record_.path;
    }

private:
    PathRecord& record_;
};

using AnsweringSaveDialog = AnsweringDialog<qt::SaveDialog>;
using AnsweringOpenDialog = AnsweringDialog<qt::OpenDialog>;

}  // namespace test

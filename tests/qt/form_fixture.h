#pragma once
// A window with recording boxes and a fixed random draw, and small helpers
// for finding its controls.
#include <memory>

#include <QApplication>
#include <QLineEdit>
#include <QStringList>
#include <QTest>

#include "qt/Unit1.h"
#include "qt/dialogs.h"
#include "rtl/random.h"
#include "tests/random_sources.h"

namespace test {

struct DialogRecord {
    QStringList notices;
    QStringList errors;
};

class RecordingDialogs final : public qt::Dialogs {
public:
    explicit RecordingDialogs(DialogRecord& record) : record_(record) {}
    void showNotice(QWidget&, const QString& text) override { record_.notices << text; }
    void showError(QWidget&, const QString& boxText) override { record_.errors << boxText; }

private:
    DialogRecord& record_;
};

struct Form {
    explicit Form(std::unique_ptr<rtl::RandomSource> random = std::make_unique<ConstantRandom>(20))
        : window(std::make_unique<RecordingDialogs>(record), std::move(random)) {}

    template <typename T = QWidget>
    T* find(const char* name) {
        return window.findChild<T*>(QString::fromLatin1(name));
    }
    QLineEdit* edit(const char* name) { return find<QLineEdit>(name); }

    // Shows the window and waits until it has the keyboard.
    [[nodiscard]] bool showActive() {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }

    DialogRecord record;
    TForm1 window;
};

inline QString focusName() {
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

}  // namespace test

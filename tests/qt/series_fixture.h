#pragma once
// The series window with recording boxes and a save dialog that answers with
// a given path (file_dialogs.h), and small helpers for finding its controls
// and typing.
#include <memory>
#include <string_view>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTest>

#include "qt/Unit2.h"
#include "qt/chart_view.h"
#include "qt/table_view.h"
#include "form/series_window.h"
#include "file_dialogs.h"
#include "form_fixture.h"

namespace test {

namespace series = form::series;

using Texts = QMap<QString, QString>;

struct SeriesForm {
    SeriesForm()
        : window(std::make_unique<RecordingDialogs>(record), std::make_unique<AnsweringSaveDialog>(save)) {}

    template <typename T = QWidget>
    T* find(const char* name) {
        return window.findChild<T*>(QString::fromLatin1(name));
    }
    QLineEdit* edit(const char* name) { return find<QLineEdit>(name); }
    qt::TableView& table() { return *find<qt::TableView>("SGVerlauf"); }
    const qt::TableModel& model() { return table().content(); }
    qt::ChartView& chart() { return *find<qt::ChartView>("PBVerlauf"); }

    // Puts each text into its field as typed.
    void type(const Texts& texts) {
        for (auto it = texts.begin(); it != texts.end(); ++it) edit(qPrintable(it.key()))->setText(it.value());
    }
    // Chooses the field to vary by its control name ("EDEF").
    void vary(std::string_view field) {
        for (std::size_t index = 0; index < series::choices.size(); ++index) {
            if (series::choices[index].field == field) find<QComboBox>("DDFeld")->setCurrentIndex(int(index));
        }
    }
    void pressBerechnen() { QTest::mouseClick(find("BBerechnen"), Qt::LeftButton); }

    [[nodiscard]] bool showActive() {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }

    DialogRecord record;
    SaveRecord save;
    TForm2 window;
};

}  // namespace test

#pragma once
// The Kampftabelle with recording boxes and open and save dialogs that answer
// with given paths, the example table a designer would paste, and small
// helpers for finding its controls, typing and reading what the table shows.
#include <memory>

#include <QCheckBox>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include "qt/Unit3.h"
#include "qt/table_view.h"
#include "qt/text.h"
#include "calc/battle_table.h"
#include "file_dialogs.h"
#include "form_fixture.h"

namespace test {

using Texts = QMap<QString, QString>;

// Enemies of a game as a German spreadsheet copies them: names and areas
// carried through, four fields and the check box, a decimal comma.
inline const QString enemies = QString::fromUtf8(
    "Gegner\tGebiet\tDEF\tHP\tTem (Agi)\tAusweichrate (EVA)\tElementresistenz?\r\n"
    "Schleimling\tWald\t4\t30\t12\t5\tnein\r\n"
    "Wildschwein\tWald\t9\t85\t20\t5\tnein\r\n"
    "Moorhexe\tSumpf\t14\t160\t42\t12,5\tja\r\n"
    "Sumpfdrache\tSumpf\t38\t900\t35\t8\tja\r\n"
    "Steingolem\tBerge\t95\t1200\t6\t0\tnein\r\n"
    "Geisterritter\tRuine\t60\t700\t55\t25\tja\r\n");

// The hero the enemies are computed against.
inline const Texts hero = {{"EATK", "120"}, {"EWaffe", "35"}, {"EDex", "40"}};

struct BattleForm {
    BattleForm()
        : window(std::make_unique<RecordingDialogs>(record), std::make_unique<AnsweringOpenDialog>(open),
                 std::make_unique<AnsweringSaveDialog>(save)) {}

    template <typename T = QWidget>
    T* find(const char* name) {
        return window.findChild<T*>(QString::fromLatin1(name));
    }
    QLineEdit* edit(const char* name) { return find<QLineEdit>(name); }
    qt::TableView& table() { return *find<qt::TableView>("SGKampf"); }
    const qt::TableModel& model() { return table().content(); }

    void type(const Texts& texts) {
        for (auto it = texts.begin(); it != texts.end(); ++it) edit(qPrintable(it.key()))->setText(it.value());
    }
    void click(const char* button) { QTest::mouseClick(find(button), Qt::LeftButton); }

    [[nodiscard]] bool showActive() {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }

    // The defaults the fields and the check box give now.
    calc::Matchup defaults() {
        calc::Matchup matchup;
        for (calc::Field field : calc::inputFields) {
            matchup.text(field) = qt::toUtf8(edit(calc::fieldName(field).data())->text());
        }
        matchup.elementResistanceTicked = find<QCheckBox>("CBElementresistenz")->isChecked();
        return matchup;
    }
    // The table the core computes from those bytes with the fields as they are now.
    calc::BattleTable computed(const QByteArray& bytes) {
        return calc::computeBattleTable(bytes.toStdString(), defaults(), window.decimalSeparator());
    }

    DialogRecord record;
    PathRecord open;
    SaveRecord save;
    TForm3 window;
};

inline QStringList asStrings(const std::vector<std::string>& cells) {
    QStringList strings;
    for (const std::string& cell : cells) strings << qt::fromUtf8(cell);
    return strings;
}

inline QStringList modelRow(const qt::TableModel& model, int row) {
    QStringList cells;
    for (int c = 0; c < model.columnCount(); ++c) cells << model.index(row, c).data().toString();
    return cells;
}

inline QStringList modelColumn(const qt::TableModel& model, int column) {
    QStringList cells;
    for (int r = 0; r < model.rowCount(); ++r) cells << model.index(r, column).data().toString();
    return cells;
}

inline QStringList headerOf(const qt::TableModel& model) {
    QStringList header;
    for (int c = 0; c < model.columnCount(); ++c) {
        header << model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().replace('\n', ' ');
    }
    return header;
}

}  // namespace test

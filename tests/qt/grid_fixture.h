#pragma once
// The Kreuztabelle with recording boxes and a save dialog that answers with
// a given path, and small helpers for typing, choosing, pressing and reading
// what the grid shows.
#include <memory>
#include <string_view>

#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QTest>

#include "qt/Unit4.h"
#include "qt/heat_legend.h"
#include "qt/table_view.h"
#include "qt/text.h"
#include "calc/grid_handlers.h"
#include "form/grid_window.h"
#include "file_dialogs.h"
#include "form_fixture.h"

namespace test {

using Texts = QMap<QString, QString>;

// The README's example: ATK against DEF, the cells Schläge, a hero with a
// weapon and dexterity against a defender with HP.
inline const Texts atkAgainstDef = {{"EWaffe", "35"},      {"EHP", "500"},       {"EDex", "40"},
                                    {"EZeilenVon", "0"},   {"EZeilenBis", "200"}, {"EZeilenSchritt", "20"},
                                    {"ESpaltenVon", "0"},  {"ESpaltenBis", "100"}, {"ESpaltenSchritt", "10"}};

struct GridForm {
    GridForm() : window(std::make_unique<RecordingDialogs>(record), std::make_unique<AnsweringSaveDialog>(save)) {}

    template <typename T = QWidget>
    T* find(const char* name) {
        return window.findChild<T*>(QString::fromLatin1(name));
    }
    QLineEdit* edit(const char* name) { return find<QLineEdit>(name); }
    qt::TableView& grid() { return *find<qt::TableView>("SGKreuz"); }
    const qt::TableModel& model() { return grid().content(); }

    void type(const Texts& texts) {
        for (auto it = texts.begin(); it != texts.end(); ++it) edit(qPrintable(it.key()))->setText(it.value());
    }
    // Chooses the entry naming that field in the drop-down ("EDEF", "ESchlaege").
    void choose(const char* dropDown, std::string_view field) {
        for (const form::grid::DropDownChoices& box : form::grid::dropDowns) {
            if (std::string_view(box.control) != dropDown) continue;
            for (std::size_t i = 0; i < box.choices.size(); ++i) {
                if (box.choices[i].field == field) find<QComboBox>(dropDown)->setCurrentIndex(int(i));
            }
        }
    }
    void click(const char* button) { QTest::mouseClick(find(button), Qt::LeftButton); }
    void berechnen(const Texts& texts) {
        type(texts);
        click("BBerechnen");
    }

    [[nodiscard]] bool showActive() {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }

    DialogRecord record;
    SaveRecord save;
    TForm4 window;
};

}  // namespace test

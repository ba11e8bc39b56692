#pragma once
// The Kampftabelle's behaviour, for every toolkit: what its buttons, Enter,
// Ctrl+C and Ctrl+V in the table, a click on a column's header, a dropped
// file and its opening do, on a BattleWindow.
#include <optional>
#include <string_view>
#include <vector>

#include "calc/battle_table.h"
#include "calc/battle_window.h"

namespace calc {

// The buttons that need a table: greyed until one is shown.
inline constexpr std::string_view tableButtons[] = {"BBerechnen", "BKopieren", "BSpeichern"};

class BattleHandlers {
public:
    explicit BattleHandlers(BattleWindow& window);

    // The window opens: no table, the buttons that need one greyed.
    void start();
    // A click on the button of that control name (form::battle::clicks); a
    // greyed or unknown one does nothing. A failure ends the handler and
    // shows the error box.
    void press(std::string_view button);
    void enterInField();
    void copyInTable();   // Ctrl+C with the focus in the table
    void pasteInTable();  // Ctrl+V with the focus in the table
    // A click on the header of that column (in battleHeader's order): sorts
    // by it ascending, a second click on the same column descending.
    void headerClicked(std::size_t column);
    // A file dropped onto the window, or named on the command line, as the
    // toolkit read it: computed at once, or its failure's box.
    void openFile(const OpenResult& file);

    const BattleTable& table() const { return table_; }
    const std::vector<std::size_t>& order() const { return order_; }
    std::optional<SortKey> sorted() const { return sorted_; }

    // The handlers the description's click table names; press runs them.
    void BEinfuegenClick();  // Einfügen: the clipboard's table
    void BOeffnenClick();    // Öffnen …
    void BBerechnenClick();  // Berechnen: the same input again, with the fields as they are now
    void BKopierenClick();   // Kopieren: the rows as shown
    void BSpeichernClick();  // Speichern …: the rows as shown

private:
    enum class Sort { kept, fresh };
    void compute(std::string input, Sort sort);
    void show();
    bool enabled(std::string_view button) const;
    Matchup defaults() const;

    BattleWindow& window_;
    std::string input_;  // the bytes of the table shown, to compute again
    BattleTable table_;
    std::vector<std::size_t> order_;
    std::optional<SortKey> sorted_;
    bool loaded_ = false;
};

}  // namespace calc

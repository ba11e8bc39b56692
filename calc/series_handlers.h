#pragma once
// The series window's behaviour, for every toolkit: what its buttons, Enter,
// Ctrl+C in the table, a change of the drop-down's choice and its opening do,
// on a SeriesWindow.
#include <cstddef>
#include <string_view>

#include "calc/series.h"
#include "calc/series_window.h"

namespace calc {

// The field that the drop-down's entry `index` varies (form::series::choices);
// an index outside the list (nothing chosen) means the starting choice.
Field variedField(std::size_t index);

// The buttons that need rows: greyed until a series has some.
inline constexpr std::string_view rowButtons[] = {"BKopieren", "BSpeichern"};

class SeriesHandlers {
public:
    explicit SeriesHandlers(SeriesWindow& window);

    // The window opens: the drop-down at the starting choice, the empty table
    // headed by that field, Kopieren and Speichern greyed.
    void start();
    // A click on the button of that control name (form::series::clicks); a
    // greyed or unknown one does nothing. A failure ends the handler and
    // shows the error box.
    void press(std::string_view button);
    // Enter in any of the window's fields, the drop-down among them.
    void enterInField();
    // Ctrl+C with the focus in the table.
    void copyInTable();
    // The drop-down's choice has changed: until the first series is computed
    // the empty table's header follows it.
    void choiceChanged();

    // What the table and the chart show.
    const Series& series() const { return series_; }

    // The handlers the description's click table names; press runs them.
    void BBerechnenClick();  // Berechnen
    void BKopierenClick();   // Kopieren
    void BSpeichernClick();  // Speichern …

private:
    SeriesInputs inputs() const;
    void show(Series series);
    bool enabled(std::string_view button) const;

    SeriesWindow& window_;
    Series series_;
    bool computed_ = false;  // a series with rows is shown
};

}  // namespace calc

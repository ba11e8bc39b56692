#pragma once
// The Kreuztabelle's behaviour, for every toolkit: what its buttons, Enter,
// Ctrl+C in the grid, a change of a drop-down's choice, a change of the
// system's colours and its opening do, on a GridWindow.
#include <cstddef>
#include <string_view>

#include "calc/grid.h"
#include "calc/grid_window.h"

namespace calc {

// The field that entry `index` of the drop-down of that control name means
// (form::grid::dropDowns): an input field for the rows and the columns, a
// result field for the cells; an index outside the list (nothing chosen)
// means the drop-down's starting choice. std::invalid_argument for a name
// that is none of the three.
Field chosenField(std::string_view dropDown, std::size_t index);

// The buttons that need a computed grid: greyed until one is shown.
inline constexpr std::string_view gridButtons[] = {"BKopieren", "BSpeichern"};

class GridHandlers {
public:
    explicit GridHandlers(GridWindow& window);

    // The window opens: the drop-downs at their starting choices, the empty
    // grid named by those fields, Kopieren and Speichern greyed.
    void start();
    // A click on the button of that control name (form::grid::clicks); a
    // greyed or unknown one does nothing. A failure ends the handler and
    // shows the error box.
    void press(std::string_view button);
    // Enter in any of the window's fields, the drop-downs among them.
    void enterInField();
    // Ctrl+C with the focus in the grid.
    void copyInTable();
    // A drop-down's choice has changed: until the first grid is computed the
    // empty grid's corner follows the fields.
    void choiceChanged();
    // The system's colours changed (high contrast on or off): the grid is
    // shown again with its colours for the new mode.
    void coloursChanged();

    const Grid& grid() const { return grid_; }

    // The handlers the description's click table names; press runs them.
    void BBerechnenClick();  // Berechnen
    void BKopierenClick();   // Kopieren
    void BSpeichernClick();  // Speichern …

private:
    GridInputs inputs() const;
    Grid emptyGrid() const;
    form::heat::Mode colourMode() const;
    void show(Grid grid);
    bool enabled(std::string_view button) const;

    GridWindow& window_;
    Grid grid_;
    bool computed_ = false;  // a computed grid is shown
};

}  // namespace calc

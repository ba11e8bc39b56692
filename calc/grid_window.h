#pragma once
// What the Kreuztabelle's handlers see of the window: its fields by control
// name, its three drop-downs, the check box, the grid with its colours, its
// buttons, the clipboard and the file to save. A toolkit implements it; the
// handlers (calc/grid_handlers.h) are written once against it. Texts are
// UTF-8.
#include <cstddef>
#include <string>
#include <string_view>

#include "calc/grid.h"
#include "calc/series_window.h"
#include "form/heat_map.h"
#include "rtl/decimal_separator.h"

namespace calc {

class GridWindow {
public:
    virtual ~GridWindow() = default;

    // The text of the edit field of that control name: one of the nine
    // inputs or an axis's range ("EZeilenVon" … "ESpaltenSchritt").
    virtual std::string text(std::string_view field) const = 0;
    // The chosen entry of the drop-down of that control name ("DDZeilen",
    // "DDSpalten", "DDErgebnis"), an index into its form::grid::dropDowns
    // choices; and choosing one (at the start, no choice handler run).
    virtual std::size_t chosenIndex(std::string_view dropDown) const = 0;
    virtual void choose(std::string_view dropDown, std::size_t index) = 0;
    virtual bool elementResistanceTicked() const = 0;  // CBElementresistenz
    virtual rtl::Separator decimalSeparator() const = 0;
    // Whether the system forces its own colours (a high-contrast theme).
    virtual bool forcedColours() const = 0;

    // A modal notice; returns when the user has closed it.
    virtual void showNotice(std::string_view text) = 0;
    // The error box with that finished text; returns when it is closed.
    virtual void showError(std::string_view boxText) = 0;
    // Shows the grid: gridCorner top left, the column headers along the top
    // and the row headers down the left (both kept in view), each cell's
    // text on its colours (none where not painted), a cell's hint as its
    // tooltip and accessible description, and the legend; the grid may have
    // no rows and no columns.
    virtual void showGrid(const Grid& grid, const form::heat::HeatMap& colours) = 0;
    // Enables or greys the button of that control name.
    virtual void enable(std::string_view button, bool enabled) = 0;

    // Puts the text on the clipboard; false when the clipboard refused it.
    virtual bool copyToClipboard(std::string_view text) = 0;
    // Asks the user for a file (form::grid's save dialog) and writes the
    // bytes to it whole; an existing file keeps what it held when that fails.
    virtual SaveResult save(std::string_view bytes) = 0;
};

}  // namespace calc

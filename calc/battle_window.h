#pragma once
// What the Kampftabelle's handlers see of the window: its fields by control
// name, the check box, the table, its buttons, the clipboard, the file to
// open and the file to save. A toolkit implements it; the handlers
// (calc/battle_handlers.h) are written once against it. Texts are UTF-8.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "calc/battle_table.h"
#include "calc/series_window.h"
#include "rtl/decimal_separator.h"

namespace calc {

// How asking for a file and reading it ended; a dropped file or one named
// on the command line is `read` or `failed` too.
struct OpenResult {
    enum Outcome { cancelled, read, failed };
    Outcome outcome = cancelled;
    std::string path;   // the file's path as the user sees it; empty when cancelled
    std::string bytes;  // the whole file when read
};

class BattleWindow {
public:
    virtual ~BattleWindow() = default;

    // The text of the edit field of that control name: one of the nine inputs.
    virtual std::string text(std::string_view field) const = 0;
    virtual bool elementResistanceTicked() const = 0;  // CBElementresistenz
    virtual rtl::Separator decimalSeparator() const = 0;

    // A modal notice; returns when the user has closed it.
    virtual void showNotice(std::string_view text) = 0;
    // The error box with that finished text; returns when it is closed.
    virtual void showError(std::string_view boxText) = 0;
    // Shows the table (header battleHeader, the rows' battleCells in that
    // order, right-aligned by battleRightAligned) and marks the sorted column
    // with its direction; the rows may be none.
    virtual void showTable(const BattleTable& table, std::span<const std::size_t> order,
                           std::optional<SortKey> sorted) = 0;
    // Enables or greys the button of that control name.
    virtual void enable(std::string_view button, bool enabled) = 0;

    // The clipboard's text; nothing when it holds none or cannot be read.
    virtual std::optional<std::string> clipboardText() = 0;
    // Puts the text on the clipboard; false when the clipboard refused it.
    virtual bool copyToClipboard(std::string_view text) = 0;
    // Asks the user for a file (form/battle_file.h) and reads it whole.
    virtual OpenResult open() = 0;
    // Asks the user for a file (form/battle_file.h) and writes the bytes to
    // it whole; an existing file keeps what it held when that fails.
    virtual SaveResult save(std::string_view bytes) = 0;
};

}  // namespace calc

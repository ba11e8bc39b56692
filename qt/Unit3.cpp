/*
 * Connects the battle window's controls with the core in calc::BattleHandlers. Buttons, header
 * clicks and files go to handlers_, which works on the window through the overrides here. Sorting
 * arrives as a list of row indexes beside the table, so the rows themselves stay where they are.
 * Files reach the core in two ways: open() returns one the user picked in the dialog, while
 * openFile pushes in one that was dropped or named by a caller.
 */
#include "qt/Unit3.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "qt/clipboard.h"
#include "qt/controls.h"
#include "qt/read_file.h"
#include "qt/save_file.h"
#include "qt/table_view.h"
#include "form/battle_file.h"
#include "form/battle_window.h"

namespace {

namespace battle = form::battle;

using qt::fromUtf8;
using qt::toUtf8;

constexpr qt::FileOffer openOffer{battle::openTitle, battle::openFileTypes};
constexpr qt::FileOffer saveOffer{battle::saveTitle, battle::saveFileTypes, battle::suggestedFileName};

// The table as shown: the header, the rows in that order, the columns'
// alignment.
qt::TableModel::Table tableOf(const calc::BattleTable& table, std::span<const std::size_t> order) {
    qt::TableModel::Table shown;
    shown.header = calc::battleHeader(table);
    shown.rows.reserve(order.size());
    for (std::size_t index : order) shown.rows.push_back(calc::battleCells(table, table.rows[index]));
    // The number of columns is taken from the header just built, so header and alignment list have
    // equal length.
    for (std::size_t column = 0; column < shown.header.size(); ++column) {
        shown.rightAligned.push_back(calc::battleRightAligned(table, column));
    }
    return shown;
}

// An unsorted table stays without a mark; otherwise the column becomes an int, and the direction
// is carried over.
std::optional<qt::SortMark> markOf(std::optional<calc::SortKey> sorted) {
    if (!sorted) return std::nullopt;
    return qt::SortMark{static_cast<int>(sorted->column), sorted->descending};
}

}  // namespace

// handlers_ is declared after the dialogs and SGKampf_, so these are initialised before it
// receives the window.
TForm3::TForm3(std::unique_ptr<qt::Dialogs> dialogs, std::unique_ptr<qt::OpenDialog> openDialog,
               std::unique_ptr<qt::SaveDialog> saveDialog)
    : WindowBase(form::battleWindow, std::move(dialogs)),
      openDialog_(openDialog ? std::move(openDialog) : std::make_unique<qt::QtOpenDialog>(openOffer)),
      saveDialog_(saveDialog ? std::move(saveDialog) : std::make_unique<qt::QtSaveDialog>(saveOffer)),
      SGKampf_(&qt::child<qt::TableView>(*this, "SGKampf")),
      handlers_(*this) {
    // The table is placed and the core started before any signal is connected, so user actions
    // meet a window that is already set up.
    placeTable();
    handlers_.start();
    connectHandlers();
}

TForm3::~TForm3() = default;

// Each button, Enter in a field, Ctrl+C and Ctrl+V in the table press a
// button of the click table (qt/window_base.h); the core runs it, a header
// click and a dropped file too.
void TForm3::connectHandlers() {
    for (const auto& click : battle::clicks<calc::BattleHandlers>) {
        connectButton(click.button, [this, button = click.button] { handlers_.press(button); });
    }
    // The header reports its column as an int while the core counts in std::size_t, hence the
    // cast. The core decides what the click means and can answer through showTable.
    connect(SGKampf_, &qt::TableView::headerClicked, this,
            [this](int column) { handlers_.headerClicked(static_cast<std::size_t>(column)); });
    // A dropped file takes the same path as one opened by a caller of openFile.
    takeDroppedFiles([this](const QString& path) { openFile(path); });
}

// The result of reading is handed to the core without being examined here.
void TForm3::openFile(const QString& path) { handlers_.openFile(qt::readFile(path)); }

std::string TForm3::text(std::string_view field) const { return toUtf8(qt::child<QLineEdit>(*this, field).text()); }

bool TForm3::elementResistanceTicked() const { return qt::child<QCheckBox>(*this, "CBElementresistenz").isChecked(); }

void TForm3::showNotice(std::string_view text) { dialogs().showNotice(*this, fromUtf8(text)); }

void TForm3::showError(std::string_view boxText) { dialogs().showError(*this, fromUtf8(boxText)); }

// Sorted again, the columns keep their widths.
void TForm3::showTable(const calc::BattleTable& table, std::span<const std::size_t> order,
                       std::optional<calc::SortKey> sorted) {
    SGKampf_->showTable(tableOf(table, order), qt::TableView::Fit::widenOnly);
    // The mark is set on every showing, also when there is no sort key, so it follows the order
    // just shown.
    SGKampf_->markSorted(markOf(sorted));
}

void TForm3::enable(std::string_view button, bool enabled) { qt::child<QPushButton>(*this, button).setEnabled(enabled); }

std::optional<std::string> TForm3::clipboardText() { return qt::clipboardText(); }

bool TForm3::copyToClipboard(std::string_view text) { return qt::copyToClipboard(text); }

calc::OpenResult TForm3::open() {
    const QString path = openDialog_->askPath(*this);
    // An empty path means that no file was chosen; the default result is returned and nothing is
    // read.
    if (path.isEmpty()) return {};
    return qt::readFile(path);
}

calc::SaveResult TForm3::save(std::string_view bytes) { return qt::saveAsked(*saveDialog_, *this, bytes); }

// The table takes what the strip of fixed controls leaves.
void TForm3::placeTable() {
    // Computed from the window's current size, so it has to run again after each resize, not just
    // at construction.
    const form::Rect place = battle::tableRegion(width(), height());
    SGKampf_->setGeometry(place.left, place.top, place.width, place.height);
}

void TForm3::resizeEvent(QResizeEvent* event) {
    placeTable();
    QWidget::resizeEvent(event);
}

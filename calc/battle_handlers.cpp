#include "calc/battle_handlers.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "calc/series_table.h"
#include "form/battle_file.h"
#include "form/battle_window.h"
#include "form/buttons.h"
#include "rtl/failure.h"

namespace calc {
namespace {

namespace description = form::battle;

bool needsTable(std::string_view button) {
    return std::find(std::begin(tableButtons), std::end(tableButtons), button) != std::end(tableButtons);
}

}  // namespace

BattleHandlers::BattleHandlers(BattleWindow& window) : window_(window) {}

void BattleHandlers::start() {
    input_.clear();
    loaded_ = false;
    table_ = BattleTable{};
    table_.separator = window_.decimalSeparator();
    sorted_.reset();
    order_.clear();
    show();
}

void BattleHandlers::press(std::string_view button) {
    const auto handler = form::handlerFor(description::clicks<BattleHandlers>, button);
    if (!handler || !enabled(button)) return;
    if (const auto boxText = form::failureBoxText([&] { (this->*handler)(); })) window_.showError(*boxText);
}

void BattleHandlers::enterInField() { press(form::enterButton(form::battleWindow)->name); }

void BattleHandlers::copyInTable() {
    press(form::copyButton(form::battleWindow, form::control(form::battleWindow, "SGKampf"))->name);
}

void BattleHandlers::pasteInTable() {
    press(form::pasteButton(form::battleWindow, form::control(form::battleWindow, "SGKampf"))->name);
}

// A second click on the sorted column turns its direction; another column
// starts ascending. The order is the rows' as read, sorted stably.
void BattleHandlers::headerClicked(std::size_t column) {
    if (!loaded_ || column >= battleColumnCount(table_)) return;
    const bool again = sorted_ && sorted_->column == column;
    sorted_ = SortKey{column, again && !sorted_->descending};
    order_ = sortedOrder(table_, sorted_);
    window_.showTable(table_, order_, sorted_);
}

void BattleHandlers::openFile(const OpenResult& file) {
    switch (file.outcome) {
    case OpenResult::cancelled: return;
    case OpenResult::failed: window_.showError(description::openFailure(file.path)); return;
    case OpenResult::read:
        if (const auto boxText = form::failureBoxText([&] { compute(file.bytes, Sort::fresh); })) {
            window_.showError(*boxText);
        }
        return;
    }
}

void BattleHandlers::BEinfuegenClick() {
    const std::optional<std::string> text = window_.clipboardText();
    if (!text || text->empty()) {
        window_.showNotice(description::emptyClipboardNotice);
        return;
    }
    compute(*text, Sort::fresh);
}

void BattleHandlers::BOeffnenClick() { openFile(window_.open()); }

void BattleHandlers::BBerechnenClick() { compute(input_, Sort::kept); }

void BattleHandlers::BKopierenClick() {
    if (!window_.copyToClipboard(battleTabText(table_, order_))) throw rtl::Failure(clipboardFailure);
}

// The failure's text ends with its own question mark and is shown as it is.
void BattleHandlers::BSpeichernClick() {
    const SaveResult result = window_.save(battleCsv(table_, order_, ByteOrderMark::with));
    if (result.outcome == SaveResult::failed) window_.showError(form::series::saveFailure(result.path));
}

// A table refused as a whole shows its notice and leaves the rows shown, and
// the input they came from, as they were. Computed again, the rows keep
// their sort; a new table comes in its own order.
void BattleHandlers::compute(std::string input, Sort sort) {
    BattleTable computed = computeBattleTable(input, defaults(), window_.decimalSeparator());
    if (computed.notice) {
        window_.showNotice(*computed.notice);
        return;
    }
    input_ = std::move(input);
    table_ = std::move(computed);
    loaded_ = true;
    if (sort == Sort::fresh || (sorted_ && sorted_->column >= battleColumnCount(table_))) sorted_.reset();
    order_ = sortedOrder(table_, sorted_);
    show();
}

void BattleHandlers::show() {
    window_.showTable(table_, order_, sorted_);
    for (std::string_view button : tableButtons) window_.enable(button, loaded_);
}

bool BattleHandlers::enabled(std::string_view button) const { return loaded_ || !needsTable(button); }

Matchup BattleHandlers::defaults() const {
    Matchup matchup;
    for (Field field : inputFields) matchup.text(field) = window_.text(fieldName(field));
    matchup.elementResistanceTicked = window_.elementResistanceTicked();
    return matchup;
}

}  // namespace calc

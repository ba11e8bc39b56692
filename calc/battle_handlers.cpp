#include "calc/battle_handlers.h"

#include "form/battle_file.h"
#include "form/battle_window.h"

namespace calc {

BattleHandlers::BattleHandlers(BattleWindow& window) : window_(window) {}
void BattleHandlers::start() {}
void BattleHandlers::press(std::string_view) {}
void BattleHandlers::enterInField() {}
void BattleHandlers::copyInTable() {}
void BattleHandlers::pasteInTable() {}
void BattleHandlers::headerClicked(std::size_t) {}
void BattleHandlers::openFile(const OpenResult&) {}
void BattleHandlers::BEinfuegenClick() {}
void BattleHandlers::BOeffnenClick() {}
void BattleHandlers::BBerechnenClick() {}
void BattleHandlers::BKopierenClick() {}
void BattleHandlers::BSpeichernClick() {}

}  // namespace calc

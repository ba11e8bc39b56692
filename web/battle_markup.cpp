/*
 * Supplies the page's build with the table's opening region, worked out from the window's initial
 * client size, and a header row made from an empty battle table.
 */
#include "web/battle_markup.h"

#include "calc/battle_table.h"
#include "form/battle_window.h"
#include "web/table_view.h"

namespace web {

PageContent battlePageContent() {
    const form::WindowProperties& w = form::battleWindow.properties;
    const form::Rect opening = form::battle::tableRegion(w.clientWidth, w.clientHeight);
    return {
        [opening](const form::Control&) { return opening; },
        [](const form::Control& c) {
            // Controls of other kinds get an empty string, so they gain no extra content.
            if (c.kind != form::Kind::Table) return std::string();
            const calc::BattleTable none;
            return headerRowMarkup(calc::battleHeader(none),
                                   [&none](std::size_t column) { return calc::battleRightAligned(none, column); }, true);
        },
        {},
    };
}

}  // namespace web

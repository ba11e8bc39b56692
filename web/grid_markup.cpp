/*
 * Turns the window's opening size into the places of table and legend, and the drop-downs' choices
 * into option markup, handed over together for the page's build to use.
 */
#include "web/grid_markup.h"

#include <string_view>

#include "form/grid_window.h"

namespace web {
namespace {

namespace grid = form::grid;

// Matched by the control's name; a name without an entry gives an empty string. A starting index
// of 1 marks the second option as selected.
std::string options(std::string_view dropDown) {
    std::string out;
    for (const grid::DropDownChoices& d : grid::dropDowns) {
        if (dropDown != d.control) continue;
        for (std::size_t i = 0; i < d.choices.size(); ++i) {
            out += "<option" + attribute("value", d.choices[i].field) + (i == d.starting ? " selected" : "") + ">" +
                   escaped(d.choices[i].caption) + "</option>";
        }
    }
    return out;
}

std::string placedStyle(const form::Rect& r) {
    return "left:" + px(r.left) + ";top:" + px(r.top) + ";width:" + px(r.width) + ";height:" + px(r.height);
}

}  // namespace

PageContent gridPageContent() {
    const form::WindowProperties& w = form::gridWindow.properties;
    const grid::Regions opening = grid::regions(w.clientWidth, w.clientHeight);
    // The first function holds the regions by value, since it outlives this call, and gives the
    // table's region whichever control it is asked about.
    return {
        [opening](const form::Control&) { return opening.table; },
        [](const form::Control& c) { return c.kind == form::Kind::DropDown ? options(c.name) : std::string(); },
        "<svg" + attribute("id", legendId) + " class=\"legend\" role=\"group\" aria-label=\"Legende\"" +
            attribute("style", placedStyle(opening.legend)) + "></svg>",
    };
}

}  // namespace web

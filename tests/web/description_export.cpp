// Writes the window's description as JSON on standard output, for the page's
// browser tests and its benchmark: the window's properties, the 42 controls
// with the label that names each field, the tab stops, the headings' lines,
// the footnotes, the calculations' notices and the hostile pasted texts the
// desktop window is tested with (tests/hostile_pastes.h). Texts are UTF-8.
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

#include "calc/damage.h"
#include "calc/hit_probability.h"
#include "form/layout.h"
#include "form/text_rules.h"
#include "tests/web/json_text.h"
#include "tests/hostile_pastes.h"

namespace {

// The enumerator's value is the index, so the names must stand in the order of form::Kind and the
// value must lie between 0 and 6; there is no range check. A kind added to the enumeration needs
// its name here at the same position.
const char* kindName(form::Kind kind) {
    constexpr const char* names[] = {"label", "edit", "button", "checkbox", "dropdown", "table", "chart"};
    return names[static_cast<int>(kind)];
}

// Writes one member of the outer object and ends it with a comma, so another member has to follow.
// The strings made by quoted live until the printf call ends, which keeps their c_str() pointers
// valid while it reads them.
void writeWindow() {
    const form::WindowProperties& w = form::mainWindow.properties;
    std::printf("\"window\": {\"name\": %s, \"title\": %s, \"clientWidth\": %d, \"clientHeight\": %d, "
                "\"background\": [%d, %d, %d], \"fontPixels\": %d},\n",
                quoted(w.name).c_str(), quoted(w.title).c_str(), w.clientWidth, w.clientHeight,
                w.background.red, w.background.green, w.background.blue, w.fontPixels);
}

void writeControls() {
    std::printf("\"controls\": [\n");
    const std::span<const form::Control> controls = form::mainWindow.controls;
    // An index loop, because the comma depends on the position: with three controls, i = 0 and 1
    // write one and i = 2 does not, since 3 < 3 is false.
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const form::Control& c = controls[i];
        // A null pointer here, like a zero character from form::accelerator below, becomes an
        // unquoted JSON null, which a reader can tell from an empty string.
        const form::Control* label = form::labelAbove(form::mainWindow, c);
        const char accelerator = form::accelerator(c.caption);
        std::printf("  {\"name\": %s, \"kind\": \"%s\", \"left\": %d, \"top\": %d, \"width\": %d, \"height\": %d, "
                    "\"caption\": %s, \"readOnly\": %s, \"tabOrder\": %d, \"bold\": %s, \"label\": %s, "
                    "\"accelerator\": %s}%s\n",
                    quoted(c.name).c_str(), kindName(c.kind), c.left, c.top, c.width, c.height,
                    quoted(c.caption).c_str(), c.readOnly ? "true" : "false", c.tabOrder, c.bold ? "true" : "false",
                    label ? quoted(label->name).c_str() : "null",
                    accelerator ? quoted(std::string(1, accelerator)).c_str() : "null",
                    i + 1 < controls.size() ? "," : "");
    }
    std::printf("],\n");
}

void writeTabStops() {
    std::printf("\"tabStops\": [");
    const form::TabStops stops = form::tabStops(form::mainWindow);
    // The separator goes before each name but the first, so an empty list still gives a valid
    // "[]".
    for (std::size_t i = 0; i < stops.size(); ++i) std::printf("%s%s", i ? ", " : "", quoted(stops[i]->name).c_str());
    std::printf("],\n");
}

// An object keyed by the heading's label, each value being the array of lines that
// form::captionLines splits the caption into. Labels have to be distinct, or the JSON repeats a
// key.
void writeHeadings() {
    std::printf("\"headings\": {");
    const std::span<const form::Heading> headings = form::mainWindow.headings;
    for (std::size_t i = 0; i < headings.size(); ++i) {
        std::printf("%s%s: [", i ? ", " : "", quoted(headings[i].label).c_str());
        const auto lines = form::captionLines(headings[i].caption);
        for (std::size_t l = 0; l < lines.size(); ++l) std::printf("%s%s", l ? ", " : "", quoted(lines[l]).c_str());
        std::printf("]");
    }
    std::printf("},\n");
}

void writeFootnotesAndNotices() {
    std::printf("\"footnotes\": {");
    const std::span<const form::Footnote> footnotes = form::mainWindow.footnotes;
    for (std::size_t i = 0; i < footnotes.size(); ++i) {
        std::printf("%s%s: %s", i ? ", " : "", quoted(footnotes[i].field).c_str(), quoted(footnotes[i].note).c_str());
    }
    // Closes the footnotes object before the next member starts.
    std::printf("},\n\"boxCharacters\": %zu,\n", form::boxCharacters);
    std::printf("\"notices\": {\"noDamage\": %s, \"agility\": %s},\n", quoted(calc::noDamageNotice).c_str(),
                quoted(calc::agilityNotice).c_str());
}

void writeHostilePastes() {
    std::printf("\"hostilePastes\": [\n");
    for (std::size_t i = 0; i < test::hostilePastes.size(); ++i) {
        const test::HostilePaste& p = test::hostilePastes[i];
        // One character, or an empty string when times is 0. The text is not expanded here: 'x'
        // with times 5000 is written as "x" and 5000, and the reader does the repeating.
        const std::string repeated(p.times ? 1 : 0, p.repeated);
        std::printf("  {\"name\": %s, \"before\": %s, \"repeated\": %s, \"times\": %zu, \"after\": %s, "
                    "\"damage\": %s}%s\n",
                    quoted(p.name).c_str(), quoted(p.before).c_str(), quoted(repeated).c_str(), p.times,
                    quoted(p.after).c_str(), quoted(p.damage).c_str(), i + 1 < test::hostilePastes.size() ? "," : "");
    }
    // No comma, unlike the other sections, because this one closes the outer object's members.
    std::printf("]\n");
}

}  // namespace

// The sections supply their own commas, so writeHostilePastes has to stay last; a new section goes
// before it and ends with a comma.
int main() {
    std::printf("{\n");
    writeWindow();
    writeControls();
    writeTabStops();
    writeHeadings();
    writeFootnotesAndNotices();
    writeHostilePastes();
    std::printf("}\n");
}

#pragma once
// What describes any window that the front-ends build: its properties, its
// controls with their positions, captions and tab order, the headings set at
// creation, its footnotes and the keys that press a button; and the lookups
// the front-ends make in such a description. Positions and sizes are in
// pixels at the design resolution, relative to the client area; texts are
// UTF-8. Each window's description is a constant of this type (form/layout.h
// for the main window, form/series_window.h for "Werteverlauf",
// form/battle_window.h for "Kampftabelle").
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "form/placement.h"

namespace form {

struct Rgb {
    int red, green, blue;
};

struct WindowProperties {
    const char* name;       // the window's instance name
    const char* className;  // the window class's name
    const char* title;
    std::optional<Point> position;    // designed place on the screen; none: the platform places it
    int clientWidth, clientHeight;    // as it opens
    bool resizable;                   // false: the user cannot change the size
    int minimumWidth, minimumHeight;  // a resizable window cannot become smaller
    Rgb background;
    const char* fontFamily;
    int fontPixels;  // at the design resolution
    int designDpi;
};

enum class Kind {
    Label,
    Edit,
    Button,
    CheckBox,
    DropDown,  // a list to choose from, not editable; its label names it
    Table,     // rows below a header row; placed by the window, not by the table
    Chart,     // a box the front-end paints the chart in (form/chart.h); placed like the table
};

using enum Kind;

inline constexpr int noTabStop = -1;

struct Control {
    const char* name;
    Kind kind;
    int left, top, width, height;  // labels size themselves to their captions; 0 where the window places it
    // A label's, button's or check box's caption ("&" before the Alt letter),
    // an edit field's starting text; for a table or a chart the name a screen
    // reader speaks; empty for a drop-down (its label names it).
    const char* caption;
    bool readOnly = false;
    int tabOrder = noTabStop;
    bool bold = false;
};

// A heading label, which gets its caption at creation. A line feed followed
// by a carriage return breaks a line; blanks at line ends belong to the text.
struct Heading {
    const char* label;
    const char* caption;
};
inline constexpr std::string_view lineBreak = "\n\r";

// A field whose label carries a footnote mark, and the footnote's label.
struct Footnote {
    const char* field;
    const char* note;
};

// Ctrl+C in `control` presses `button`.
struct CopyKey {
    const char* control;
    const char* button;
};

struct Window {
    WindowProperties properties;
    std::span<const Control> controls;
    std::span<const Heading> headings;
    std::span<const Footnote> footnotes;
    const char* enterButton;         // the button Enter in any of its fields presses; null for none
    std::optional<CopyKey> copyKey;  // none: Ctrl+C only copies a field's selection
    std::optional<CopyKey> pasteKey = std::nullopt;  // Ctrl+V in `control` presses `button`; none: only a field's paste
};

// Reached only for a name the window lacks: a compile error where the lookup
// is a constant expression, std::out_of_range at run time.
[[noreturn]] void noSuchControl(std::string_view name);

// The control of that name.
constexpr const Control& control(const Window& window, std::string_view name) {
    for (const Control& c : window.controls) {
        if (name == c.name) return c;
    }
    noSuchControl(name);
}

// The control of `from` with that name, at another place with its own tab
// order: the same kind, size and caption or starting text.
constexpr Control placedAt(const Window& from, std::string_view name, int left, int top, int tabOrder = noTabStop) {
    Control moved = control(from, name);
    moved.left = left;
    moved.top = top;
    moved.tabOrder = tabOrder;
    return moved;
}

// The label that names a field or a drop-down: in the same column, the
// nearest label above it; none for other kinds.
constexpr const Control* labelAbove(const Window& window, const Control& field) {
    // Nearest by its top, not by comparing pointers: GCC's sanitizers make
    // that comparison no constant expression.
    const Control* above = nullptr;
    int aboveTop = -1;
    if (field.kind != Edit && field.kind != DropDown) return above;
    for (const Control& c : window.controls) {
        if (c.kind == Label && c.left == field.left && c.top < field.top && c.top > aboveTop) {
            above = &c;
            aboveTop = c.top;
        }
    }
    return above;
}

// The field or drop-down a label names: the one it stands above, if any.
constexpr const Control* fieldNamedBy(const Window& window, const Control& label) {
    for (const Control& c : window.controls) {
        if (labelAbove(window, c) == &label) return &c;
    }
    return nullptr;
}

// A window's tab stops, first to last.
inline constexpr std::size_t maxTabStops = 40;
struct TabStops {
    std::array<const Control*, maxTabStops> stops{};
    std::size_t count = 0;

    constexpr std::size_t size() const { return count; }
    constexpr const Control* operator[](std::size_t i) const { return i < count ? stops[i] : nullptr; }
    constexpr const Control* front() const { return stops[0]; }
    constexpr const Control* const* begin() const { return stops.data(); }
    constexpr const Control* const* end() const { return stops.data() + count; }
};

// Reached for a tab order outside 0 to the number of stops less one, or one
// taken twice: a compile error where the lookup is a constant expression.
[[noreturn]] void badTabOrder(const Control& c);

// The tab stops; the window numbers them from 0 without a gap.
constexpr TabStops tabStops(const Window& window) {
    TabStops stops;
    for (const Control& c : window.controls) stops.count += c.tabOrder != noTabStop ? 1 : 0;
    if (stops.count > maxTabStops) badTabOrder(window.controls.front());
    for (const Control& c : window.controls) {
        if (c.tabOrder == noTabStop) continue;
        const auto at = static_cast<std::size_t>(c.tabOrder);
        if (c.tabOrder < 0 || at >= stops.count || stops.stops[at] != nullptr) badTabOrder(c);
        stops.stops[at] = &c;
    }
    return stops;
}

// The letter after a caption's "&", in lower case, which Alt presses the
// control with; 0 when the caption has none.
constexpr char accelerator(std::string_view caption) {
    const std::size_t mark = caption.find('&');
    if (mark == caption.npos || mark + 1 >= caption.size()) return 0;
    const char letter = caption[mark + 1];
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

// The push button that Alt with `letter` presses (either case), if any.
constexpr const Control* buttonForAccelerator(const Window& window, char32_t letter) {
    if (letter >= U'A' && letter <= U'Z') letter = letter - U'A' + U'a';
    for (const Control& c : window.controls) {
        const char own = accelerator(c.caption);
        if (c.kind == Button && own != 0 && static_cast<unsigned char>(own) == letter) return &c;
    }
    return nullptr;
}

// The button Enter in any of the window's fields presses, if any.
constexpr const Control* enterButton(const Window& window) {
    return window.enterButton ? &control(window, window.enterButton) : nullptr;
}

// The button Ctrl+C in `focused` presses, if any.
constexpr const Control* copyButton(const Window& window, const Control& focused) {
    if (!window.copyKey || std::string_view(window.copyKey->control) != focused.name) return nullptr;
    return &control(window, window.copyKey->button);
}

// The button Ctrl+V in `focused` presses, if any.
constexpr const Control* pasteButton(const Window& window, const Control& focused) {
    if (!window.pasteKey || std::string_view(window.pasteKey->control) != focused.name) return nullptr;
    return &control(window, window.pasteKey->button);
}

}  // namespace form

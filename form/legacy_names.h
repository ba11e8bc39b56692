// TRANSITIONAL: the names the front-ends used before each window became a
// `form::Window` (form/window.h), kept as thin wrappers over the main
// window's and the series window's descriptions until the front-ends call
// the lookups with a description. Delete this header then, with its two
// includes at the ends of form/layout.h and form/series_window.h.
//
// No include guard: each window header includes it once it is complete, and
// each section below is read once, after its window's description.
#include <array>
#include <cstddef>
#include <string_view>

#if defined(FORM_MAIN_WINDOW_DESCRIBED) && !defined(FORM_MAIN_WINDOW_LEGACY_NAMES)
#define FORM_MAIN_WINDOW_LEGACY_NAMES
namespace form {
namespace legacy {

// The first `count` stops of `stops`, which has exactly that many.
template <std::size_t count>
constexpr std::array<const Control*, count> firstStops(const TabStops& stops) {
    if (stops.size() != count) badTabOrder(*stops.front());
    std::array<const Control*, count> first{};
    for (std::size_t i = 0; i < count; ++i) first[i] = stops[i];
    return first;
}

}  // namespace legacy

// The main window's properties with its designed place as two numbers.
struct MainWindowProperties : WindowProperties {
    int left, top;
};
inline constexpr MainWindowProperties window = {
    mainWindow.properties, mainWindow.properties.position->x, mainWindow.properties.position->y};

inline constexpr const std::array<Control, 42>& controls = mainControls;
inline constexpr const std::array<Heading, 4>& headings = mainHeadings;
inline constexpr const std::array<Footnote, 1>& footnotes = mainFootnotes;

constexpr const Control& control(std::string_view name) { return control(mainWindow, name); }
constexpr const Control* labelAbove(const Control& field) { return labelAbove(mainWindow, field); }
constexpr const Control* fieldNamedBy(const Control& label) { return fieldNamedBy(mainWindow, label); }
constexpr std::array<const Control*, 21> tabStops() { return legacy::firstStops<21>(tabStops(mainWindow)); }
constexpr const Control* buttonForAccelerator(char32_t letter) { return buttonForAccelerator(mainWindow, letter); }

}  // namespace form
#endif

#if defined(FORM_SERIES_WINDOW_DESCRIBED) && !defined(FORM_SERIES_WINDOW_LEGACY_NAMES)
#define FORM_SERIES_WINDOW_LEGACY_NAMES
namespace form::series {

using form::Kind;
using form::Control;

namespace detail {
constexpr Kind kindOf(Kind kind) { return kind; }
}  // namespace detail

// The series window's properties with the button Enter presses.
struct Properties : WindowProperties {
    const char* enterButton;
};
inline constexpr Properties window = {seriesWindow.properties, seriesWindow.enterButton};

inline constexpr const std::array<Control, 32>& controls = seriesControls;

constexpr const Control& control(std::string_view name) { return form::control(seriesWindow, name); }
constexpr const Control* labelAbove(const Control& field) { return form::labelAbove(seriesWindow, field); }
constexpr const Control* fieldNamedBy(const Control& label) { return form::fieldNamedBy(seriesWindow, label); }
constexpr std::array<const Control*, 18> tabStops() { return legacy::firstStops<18>(form::tabStops(seriesWindow)); }
constexpr const Control* buttonForAccelerator(char32_t letter) {
    return form::buttonForAccelerator(seriesWindow, letter);
}

}  // namespace form::series
#endif

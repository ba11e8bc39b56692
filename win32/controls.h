#pragma once
// A window's native controls, built from its description's table and laid out
// at the window's resolution: the main window's 42 (form/layout.h) or the
// series window's (form/series_window.h).
#include <windows.h>

#include <string_view>
#include <vector>

#include "form/layout.h"
#include "form/series_window.h"

namespace win32 {

// A control's ID is its place in the table plus this; IDOK and IDCANCEL
// (1 and 2) stay unused, so Enter and Esc press nothing.
inline constexpr int firstControlId = 100;

constexpr int controlId(const form::Control& control) {
    return firstControlId + static_cast<int>(&control - form::controls.data());
}
constexpr int controlId(std::string_view name) { return controlId(form::control(name)); }
// The same for the series window's table.
constexpr int seriesControlId(std::string_view name) {
    return firstControlId + static_cast<int>(&form::series::control(name) - form::series::controls.data());
}

// An edit field's length limit: a pasted megabyte stays whole, where the
// system's default stops at 32,767 characters.
inline constexpr WPARAM noLengthLimit = 0x7FFFFFFE;

// The kinds of both tables; the main window's are the first four.
using Kind = form::series::Kind;

// One row of a window's table as the front-end creates it.
struct ChildControl {
    std::string_view name;
    Kind kind;
    int left, top, width, height;  // design pixels; labels size themselves, the table and chart are placed apart
    std::string_view caption;      // caption, starting text, or the name spoken for the table and the chart
    int tabOrder = form::noTabStop;
    bool readOnly = false;
    bool bold = false;
    int label = -1;  // the table index of the label that names it
};

// The main window's table, and the series window's.
std::vector<ChildControl> mainWindowTable();
std::vector<ChildControl> seriesWindowTable();

// The class of the chart's child window, which the window registers before
// its controls are created.
inline constexpr const wchar_t* chartClass = L"TChartBox";

class Controls {
public:
    // `enterButton` is the button Enter presses in any of the window's fields
    // (none: Enter presses only a focused button).
    explicit Controls(std::vector<ChildControl> table, std::string_view enterButton = {})
        : table_(std::move(table)), handles_(table_.size()), enterButton_(enterButton) {}
    Controls(const Controls&) = delete;
    Controls& operator=(const Controls&) = delete;
    ~Controls();

    // Creates every control as a child of `window` with its starting text.
    // They are created in tab order, each field right after its label (the
    // system names a field after the label before it); the labels without a
    // field come last. The window then knows its controls (of).
    void create(HWND window);

    // Fonts, positions and sizes at `dpi`; labels fit their captions.
    void layOut(UINT dpi);

    // A label's caption: each line feed + carriage return pair breaks a line.
    void setCaption(std::string_view label, std::string_view caption);

    // The control of that name; none when the table has no such control.
    HWND find(std::string_view name) const;
    HWND at(std::size_t index) const { return handles_[index]; }
    const std::vector<ChildControl>& table() const { return table_; }
    // The table row of one of these controls; none for any other window.
    const ChildControl* rowOf(HWND control) const;
    // The push button whose caption's Alt letter is `letter`, if any.
    HWND buttonForLetter(wchar_t letter) const;
    // The button Enter presses in a field, if the window has one.
    HWND enterButton() const { return enterButton_.empty() ? nullptr : find(enterButton_); }
    // The font a control of this table has.
    HFONT fontOf(const ChildControl& control) const { return control.bold ? bold_ : normal_; }

    // The controls of a window they were created in; none for another window.
    static const Controls* of(HWND window);

private:
    void fitLabel(std::size_t index);
    std::size_t indexOf(std::string_view name) const;
    std::vector<std::size_t> creationOrder() const;

    std::vector<ChildControl> table_;
    std::vector<HWND> handles_;
    std::string_view enterButton_;
    HWND parent_ = nullptr;
    HFONT normal_ = nullptr;
    HFONT bold_ = nullptr;
};

}  // namespace win32

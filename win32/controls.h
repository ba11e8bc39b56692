#pragma once
// A window's native controls, built from any window's description
// (form/window.h) and laid out at the window's resolution.
#include <windows.h>

#include <span>
#include <string_view>
#include <vector>

#include "form/window.h"

namespace win32 {

// A control's ID is its place in the description plus this; IDOK and
// IDCANCEL (1 and 2) stay unused, so Enter and Esc press nothing.
inline constexpr int firstControlId = 100;

constexpr int controlId(const form::Window& window, std::string_view name) {
    return firstControlId + static_cast<int>(&form::control(window, name) - window.controls.data());
}

// An edit field's length limit: a pasted megabyte stays whole, where the
// system's default stops at 32,767 characters.
inline constexpr WPARAM noLengthLimit = 0x7FFFFFFE;

// The class of the chart's child window, which the window registers before
// its controls are created.
inline constexpr const wchar_t* chartClass = L"TChartBox";

class Controls {
public:
    explicit Controls(const form::Window& window);
    Controls(const Controls&) = delete;
    Controls& operator=(const Controls&) = delete;
    ~Controls();

    // Creates every control as a child of `window` with its starting text.
    // They are created in tab order, each field right after its label (the
    // system names a field after the label before it); the labels without a
    // field come last. The window then knows its controls (of).
    void create(HWND window);
    // The window class of the table, where the window draws a table of its
    // own rather than the report-view list; set before create.
    void drawTableAs(const wchar_t* className) { tableClass_ = className; }

    // Fonts, positions and sizes at `dpi`; labels fit their captions.
    void layOut(UINT dpi);

    // A label's caption: each line feed + carriage return pair breaks a line.
    void setCaption(std::string_view label, std::string_view caption);

    // The control of that name; none when the description has no such control.
    HWND find(std::string_view name) const;
    HWND at(std::size_t index) const { return handles_[index]; }
    const form::Window& window() const { return window_; }
    std::span<const form::Control> table() const { return window_.controls; }
    // The label that names the control at `index`, if any.
    HWND labelOf(std::size_t index) const {
        return labels_[index] < 0 ? nullptr : handles_[static_cast<std::size_t>(labels_[index])];
    }
    // The description of one of these controls; none for any other window.
    const form::Control* rowOf(HWND control) const;
    // The push button whose caption's Alt letter is `letter`, if any.
    HWND buttonForLetter(wchar_t letter) const;
    // The font a control of this description has.
    HFONT fontOf(const form::Control& control) const { return control.bold ? bold_ : normal_; }

    // The controls of a window they were created in; none for another window.
    static const Controls* of(HWND window);

private:
    void fitLabel(std::size_t index);
    std::size_t indexOf(std::string_view name) const;
    std::vector<std::size_t> creationOrder() const;

    const form::Window& window_;
    std::vector<int> labels_;  // by index: the index of the label that names it, -1 for none
    std::vector<HWND> handles_;
    HWND parent_ = nullptr;
    const wchar_t* tableClass_ = nullptr;  // none: the report-view list
    HFONT normal_ = nullptr;
    HFONT bold_ = nullptr;
};

}  // namespace win32

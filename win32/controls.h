#pragma once
// The window's 42 native controls, built from the shared table and laid out
// at the window's resolution.
#include <windows.h>

#include <array>
#include <string_view>

#include "form/layout.h"

namespace win32 {

// A control's ID is its place in the table plus this; IDOK and IDCANCEL
// (1 and 2) stay unused, so Enter and Esc press nothing.
inline constexpr int firstControlId = 100;

constexpr int controlId(const form::Control& control) {
    return firstControlId + static_cast<int>(&control - form::controls.data());
}
constexpr int controlId(std::string_view name) { return controlId(form::control(name)); }

// An edit field's length limit: a pasted megabyte stays whole, where the
// system's default stops at 32,767 characters.
inline constexpr WPARAM noLengthLimit = 0x7FFFFFFE;

// The table entry of the control with that ID; none for any other window.
const form::Control* controlWithId(int id);
inline const form::Control* controlOf(HWND window) {
    return GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD ? controlWithId(GetDlgCtrlID(window)) : nullptr;
}

class Controls {
public:
    Controls() = default;
    Controls(const Controls&) = delete;
    Controls& operator=(const Controls&) = delete;
    ~Controls();

    // Creates every control as a child of `window` with its starting text.
    // They are created in tab order, each field right after its label (the
    // system names a field after the label before it); the labels without a
    // field come last.
    void create(HWND window);

    // Fonts, positions and sizes at `dpi`; labels fit their captions.
    void layOut(UINT dpi);

    // A label's caption: each line feed + carriage return pair breaks a line.
    void setCaption(std::string_view label, std::string_view caption);

    HWND find(std::string_view name) const;
    HWND at(std::size_t index) const { return handles_[index]; }

private:
    void fitLabel(std::size_t index);
    HFONT fontOf(const form::Control& control) const { return control.bold ? bold_ : normal_; }

    std::array<HWND, form::controls.size()> handles_{};
    HFONT normal_ = nullptr;
    HFONT bold_ = nullptr;
};

}  // namespace win32

#include "win32/controls.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

#include "form/text_rules.h"
#include "win32/dpi.h"
#include "win32/wide_text.h"

namespace win32 {
namespace {

using enum form::Kind;

struct NativeKind {
    const wchar_t* className;
    DWORD style;
    DWORD exStyle;
};

NativeKind nativeKind(const form::Control& control) {
    switch (control.kind) {
    case Label: return {L"Static", SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0};
    case Edit: return {L"Edit", WS_TABSTOP | ES_AUTOHSCROLL | (control.readOnly ? ES_READONLY : 0u), WS_EX_CLIENTEDGE};
    case Button: return {L"Button", WS_TABSTOP | BS_PUSHBUTTON, 0};
    case CheckBox: return {L"Button", WS_TABSTOP | BS_AUTOCHECKBOX, 0};
    case DropDown: return {WC_COMBOBOXW, WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0};
    case Table:
        return {WC_LISTVIEWW, WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS, WS_EX_CLIENTEDGE};
    case Chart: return {chartClass, 0, 0};
    }
    return {};
}

// A dropped list shows this many choices before it scrolls.
constexpr int droppedChoices = 10;

// The table and the chart are placed by the window from its description's
// regions; every other control where its row says.
bool placedByRow(const form::Control& control) { return control.kind != Table && control.kind != Chart; }

// Where the controls remember their window's Controls.
constexpr const wchar_t* controlsProperty = L"Fabelwerk.Controls";

// At the design resolution the designed font as the system has it, which may
// be a bitmap font of exactly that size; scaled, only an outline font keeps
// the proportions (a bitmap font comes in a few sizes only).
HFONT createWindowFont(const form::WindowProperties& window, UINT dpi, bool bold) {
    const std::wstring family = widen(window.fontFamily);
    const bool designed = static_cast<int>(dpi) == window.designDpi;
    return CreateFontW(-scaled(window.fontPixels, dpi), 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                       DEFAULT_CHARSET, designed ? OUT_DEFAULT_PRECIS : OUT_TT_ONLY_PRECIS, CLIP_DEFAULT_PRECIS,
                       DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, family.c_str());
}

// The caption's size in `font`; blanks at line ends count. Smoothed or
// substituted glyphs may be drawn a little past their advance widths, so the
// width gets half an average character more: the last letter is never cut.
SIZE measure(HWND label, HFONT font) {
    const std::wstring text = windowText(label);
    HDC dc = GetDC(label);
    HGDIOBJ previous = SelectObject(dc, font);
    RECT rect{};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect, DT_CALCRECT | DT_NOPREFIX | DT_LEFT | DT_EXPANDTABS);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, previous);
    ReleaseDC(label, dc);
    const LONG overhang = rect.right > rect.left ? (metrics.tmAveCharWidth + 1) / 2 : 0;
    return {rect.right - rect.left + overhang, rect.bottom - rect.top};
}

// The text a label shows for a caption: its lines joined by CR LF.
std::wstring shownCaption(std::string_view caption) {
    std::wstring shown;
    bool first = true;
    for (std::string_view line : form::captionLines(caption)) {
        if (!first) shown += L"\r\n";
        first = false;
        shown += widen(line);
    }
    return shown;
}

// The index of the label that names each control, -1 for none.
std::vector<int> labelIndexes(const form::Window& window) {
    std::vector<int> labels;
    for (const form::Control& c : window.controls) {
        const form::Control* label = form::labelAbove(window, c);
        labels.push_back(label ? static_cast<int>(label - window.controls.data()) : -1);
    }
    return labels;
}

}  // namespace

Controls::Controls(const form::Window& window)
    : window_(window), labels_(labelIndexes(window)), handles_(window.controls.size()) {}

Controls::~Controls() {
    if (parent_ && IsWindow(parent_)) RemovePropW(parent_, controlsProperty);
    if (normal_) DeleteObject(normal_);
    if (bold_) DeleteObject(bold_);
}

// Tab stops first to last, each field preceded by its label, then the
// controls that are no tab stop.
std::vector<std::size_t> Controls::creationOrder() const {
    std::vector<std::size_t> stops;
    for (std::size_t i = 0; i < table().size(); ++i) {
        if (table()[i].tabOrder != form::noTabStop) stops.push_back(i);
    }
    std::ranges::sort(stops, {}, [&](std::size_t i) { return table()[i].tabOrder; });
    std::vector<std::size_t> order;
    std::vector<bool> placed(table().size());
    for (const std::size_t stop : stops) {
        if (const int label = labels_[stop]; label >= 0) {
            order.push_back(static_cast<std::size_t>(label));
            placed[static_cast<std::size_t>(label)] = true;
        }
        order.push_back(stop);
        placed[stop] = true;
    }
    for (std::size_t i = 0; i < table().size(); ++i) {
        if (!placed[i]) order.push_back(i);
    }
    return order;
}

void Controls::create(HWND window) {
    parent_ = window;
    SetPropW(window, controlsProperty, const_cast<Controls*>(this));
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window, GWLP_HINSTANCE));
    for (const std::size_t index : creationOrder()) {
        const form::Control& control = table()[index];
        NativeKind kind = nativeKind(control);
        if (control.kind == Table && tableClass_) kind = {tableClass_, WS_TABSTOP | WS_HSCROLL | WS_VSCROLL, WS_EX_CLIENTEDGE};
        const std::wstring text = control.kind == Label ? shownCaption(control.caption) : widen(control.caption);
        const auto id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(firstControlId + static_cast<int>(index)));
        handles_[index] = CreateWindowExW(kind.exStyle, kind.className, text.c_str(), WS_CHILD | WS_VISIBLE | kind.style,
                                          0, 0, 0, 0, window, id, instance, nullptr);
        if (control.kind == Edit) SendMessageW(handles_[index], EM_SETLIMITTEXT, noLengthLimit, 0);
    }
}

void Controls::layOut(UINT dpi) {
    HFONT oldNormal = normal_;
    HFONT oldBold = bold_;
    normal_ = createWindowFont(window_.properties, dpi, false);
    bold_ = createWindowFont(window_.properties, dpi, true);
    for (std::size_t i = 0; i < table().size(); ++i) {
        const form::Control& control = table()[i];
        SendMessageW(handles_[i], WM_SETFONT, reinterpret_cast<WPARAM>(fontOf(control)), FALSE);
        if (!placedByRow(control)) continue;
        SIZE size = control.kind == Label ? measure(handles_[i], fontOf(control))
                                          : SIZE{scaled(control.width, dpi), scaled(control.height, dpi)};
        if (control.kind == DropDown) size.cy *= droppedChoices;  // its height with the list dropped
        SetWindowPos(handles_[i], nullptr, scaled(control.left, dpi), scaled(control.top, dpi), size.cx, size.cy,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (oldNormal) DeleteObject(oldNormal);
    if (oldBold) DeleteObject(oldBold);
    InvalidateRect(parent_, nullptr, TRUE);
}

void Controls::fitLabel(std::size_t index) {
    const SIZE size = measure(handles_[index], fontOf(table()[index]));
    SetWindowPos(handles_[index], nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Controls::setCaption(std::string_view label, std::string_view caption) {
    const std::size_t index = indexOf(label);
    SetWindowTextW(handles_[index], shownCaption(caption).c_str());
    fitLabel(index);
}

std::size_t Controls::indexOf(std::string_view name) const {
    const auto row = std::ranges::find_if(table(), [name](const form::Control& c) { return name == c.name; });
    return static_cast<std::size_t>(row - table().begin());
}

HWND Controls::find(std::string_view name) const {
    const std::size_t index = indexOf(name);
    return index < handles_.size() ? handles_[index] : nullptr;
}

const form::Control* Controls::rowOf(HWND control) const {
    if (!control || GetParent(control) != parent_) return nullptr;
    const auto found = std::ranges::find(handles_, control);
    return found == handles_.end() ? nullptr : &table()[static_cast<std::size_t>(found - handles_.begin())];
}

HWND Controls::buttonForLetter(wchar_t letter) const {
    const form::Control* button = form::buttonForAccelerator(window_, static_cast<char32_t>(letter));
    return button ? find(button->name) : nullptr;
}

const Controls* Controls::of(HWND window) {
    return window ? static_cast<const Controls*>(GetPropW(window, controlsProperty)) : nullptr;
}

}  // namespace win32

#include "win32/controls.h"

#include <string>
#include <vector>

#include "form/text_rules.h"
#include "win32/dpi.h"
#include "win32/wide_text.h"

namespace win32 {
namespace {

using form::Control;
using enum form::Kind;

struct NativeKind {
    const wchar_t* className;
    DWORD style;
    DWORD exStyle;
};

NativeKind nativeKind(const Control& control) {
    switch (control.kind) {
    case Label: return {L"Static", SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0};
    case Edit: return {L"Edit", WS_TABSTOP | ES_AUTOHSCROLL | (control.readOnly ? ES_READONLY : 0u), WS_EX_CLIENTEDGE};
    case Button: return {L"Button", WS_TABSTOP | BS_PUSHBUTTON, 0};
    case CheckBox: return {L"Button", WS_TABSTOP | BS_AUTOCHECKBOX, 0};
    }
    return {};
}

std::size_t indexInTable(const Control& control) { return static_cast<std::size_t>(&control - form::controls.data()); }

// Tab stops first to last, each field preceded by its label, then the labels
// that name no field.
std::vector<std::size_t> creationOrder() {
    std::vector<std::size_t> order;
    std::array<bool, form::controls.size()> placed{};
    for (const Control* stop : form::tabStops()) {
        if (stop->kind == Edit) {
            const std::size_t label = indexInTable(*form::labelAbove(*stop));
            order.push_back(label);
            placed[label] = true;
        }
        order.push_back(indexInTable(*stop));
        placed[indexInTable(*stop)] = true;
    }
    for (std::size_t i = 0; i < form::controls.size(); ++i) {
        if (!placed[i]) order.push_back(i);
    }
    return order;
}

// At the design resolution the designed font as the system has it, which may
// be a bitmap font of exactly that size; scaled, only an outline font keeps
// the proportions (a bitmap font comes in a few sizes only).
HFONT createWindowFont(UINT dpi, bool bold) {
    const std::wstring family = widen(form::window.fontFamily);
    const bool designed = static_cast<int>(dpi) == form::window.designDpi;
    return CreateFontW(-scaled(form::window.fontPixels, dpi), 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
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

}  // namespace

const form::Control* controlWithId(int id) {
    const int index = id - firstControlId;
    if (index < 0 || index >= static_cast<int>(form::controls.size())) return nullptr;
    return &form::controls[static_cast<std::size_t>(index)];
}

Controls::~Controls() {
    if (normal_) DeleteObject(normal_);
    if (bold_) DeleteObject(bold_);
}

void Controls::create(HWND window) {
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window, GWLP_HINSTANCE));
    for (const std::size_t index : creationOrder()) {
        const Control& control = form::controls[index];
        const NativeKind kind = nativeKind(control);
        const std::wstring text = control.kind == Label ? shownCaption(control.caption) : widen(control.caption);
        const auto id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlId(control)));
        handles_[index] = CreateWindowExW(kind.exStyle, kind.className, text.c_str(), WS_CHILD | WS_VISIBLE | kind.style,
                                          0, 0, 0, 0, window, id, instance, nullptr);
        if (control.kind == Edit) SendMessageW(handles_[index], EM_SETLIMITTEXT, noLengthLimit, 0);
    }
}

void Controls::layOut(UINT dpi) {
    HFONT oldNormal = normal_;
    HFONT oldBold = bold_;
    normal_ = createWindowFont(dpi, false);
    bold_ = createWindowFont(dpi, true);
    for (std::size_t i = 0; i < form::controls.size(); ++i) {
        const Control& control = form::controls[i];
        SendMessageW(handles_[i], WM_SETFONT, reinterpret_cast<WPARAM>(fontOf(control)), FALSE);
        const SIZE size = control.kind == Label ? measure(handles_[i], fontOf(control))
                                                : SIZE{scaled(control.width, dpi), scaled(control.height, dpi)};
        SetWindowPos(handles_[i], nullptr, scaled(control.left, dpi), scaled(control.top, dpi), size.cx, size.cy,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (oldNormal) DeleteObject(oldNormal);
    if (oldBold) DeleteObject(oldBold);
    InvalidateRect(GetParent(handles_[0]), nullptr, TRUE);
}

void Controls::fitLabel(std::size_t index) {
    const SIZE size = measure(handles_[index], fontOf(form::controls[index]));
    SetWindowPos(handles_[index], nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Controls::setCaption(std::string_view label, std::string_view caption) {
    const std::size_t index = indexInTable(form::control(label));
    SetWindowTextW(handles_[index], shownCaption(caption).c_str());
    fitLabel(index);
}

HWND Controls::find(std::string_view name) const { return handles_[indexInTable(form::control(name))]; }

}  // namespace win32

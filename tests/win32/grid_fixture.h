#pragma once
// The Kreuztabelle with recording boxes, a save dialog that answers with a
// path the test chooses and a high-contrast mode the test switches, its
// grid's pixels as drawn, and the grid the window is to show for its fields.
#include <windows.h>

#include <optional>
#include <string>

#include "calc/grid.h"
#include "calc/grid_colours.h"
#include "calc/grid_handlers.h"
#include "form/grid_window.h"
#include "series_fixture.h"
#include "system_fixtures.h"
#include "win32/Unit4.h"
#include "window_fixture.h"

namespace test {

struct GridForm {
    GridForm()
        : window(std::make_unique<SavingDialogs>(record, savePath, saveAsked), [this] { return highContrast; }) {}

    HWND handle() const { return window.handle(); }
    HWND control(std::string_view name) const { return window.control(name); }
    HWND box() const { return control("SGKreuz"); }
    const win32::GridBox& grid() const { return window.grid(); }
    std::string text(std::string_view name) const { return textOf(control(name)); }
    void setText(const char* name, std::string_view text) const { setTextOf(control(name), text); }

    [[nodiscard]] bool showActive() {
        window.show();
        return becomesActive(handle());
    }

    std::string focusName() const {
        const HWND focused = GetFocus();
        for (const form::Control& c : form::gridWindow.controls) {
            if (control(c.name) == focused) return c.name;
        }
        return {};
    }

    void pump() const { test::pump(handle()); }

    // The starting texts and choices, nothing recorded, no file chosen, no
    // high contrast, the focus in EATK; the grid stays.
    void restart() {
        for (const form::Control& c : form::gridWindow.controls) {
            if (c.kind == form::Kind::Edit) setText(c.name, c.caption);
            if (c.kind == form::Kind::CheckBox) SendMessageW(control(c.name), BM_SETCHECK, BST_UNCHECKED, 0);
        }
        for (const auto& dropDown : form::grid::dropDowns) window.choose(dropDown.control, dropDown.starting);
        highContrast = false;
        SetFocus(control("EATK"));
        pump();
        record = {};
        savePath.reset();
        saveAsked = 0;
    }

    // Types the fields (control name, text) and presses Berechnen.
    void compute(std::initializer_list<std::pair<const char*, const char*>> typed) {
        for (const auto& [name, text] : typed) setText(name, text);
        win32::press(control("BBerechnen"));
        pump();
    }

    // What the grid is to show for the fields as they are now.
    calc::GridInputs inputs() const {
        calc::GridInputs inputs = calc::startingGridInputs(window.decimalSeparator());
        for (const calc::Field field : calc::inputFields) inputs.matchup.text(field) = text(calc::fieldName(field));
        inputs.matchup.elementResistanceTicked = window.elementResistanceTicked();
        inputs.rowField = calc::chosenField("DDZeilen", window.chosenIndex("DDZeilen"));
        inputs.columnField = calc::chosenField("DDSpalten", window.chosenIndex("DDSpalten"));
        inputs.result = calc::chosenField("DDErgebnis", window.chosenIndex("DDErgebnis"));
        inputs.rows = {text("EZeilenVon"), text("EZeilenBis"), text("EZeilenSchritt")};
        inputs.columns = {text("ESpaltenVon"), text("ESpaltenBis"), text("ESpaltenSchritt")};
        return inputs;
    }

    DialogRecord record;
    std::optional<std::wstring> savePath;
    int saveAsked = 0;
    bool highContrast = false;
    TForm4 window;
};

using SharedGridTest = SharedWindowTest<GridForm>;

// The box as it draws itself, into a bitmap of its client size.
class DrawnBox {
public:
    explicit DrawnBox(HWND box) {
        RECT client{};
        GetClientRect(box, &client);
        HDC screen = GetDC(box);
        dc_ = CreateCompatibleDC(screen);
        bitmap_ = CreateCompatibleBitmap(screen, client.right, client.bottom);
        ReleaseDC(box, screen);
        previous_ = SelectObject(dc_, bitmap_);
        SendMessageW(box, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc_), PRF_CLIENT);
    }
    ~DrawnBox() {
        SelectObject(dc_, previous_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    DrawnBox(const DrawnBox&) = delete;
    DrawnBox& operator=(const DrawnBox&) = delete;

    COLORREF at(int x, int y) const { return GetPixel(dc_, x, y); }
    // A pixel inside the rectangle near its top-left corner, clear of its
    // text and its lines.
    COLORREF inside(const RECT& rect) const { return at(rect.left + 2, rect.top + 2); }

private:
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ previous_;
};

}  // namespace test

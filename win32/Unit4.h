#pragma once
// The Kreuztabelle on Win32: its controls from the description, the grid and
// its legend below them, and the toolkit's side of the behaviour
// (calc/grid_handlers.h): fields, drop-downs, boxes, greyed buttons,
// clipboard, the file to save, and the system's high-contrast mode.
#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "calc/grid_handlers.h"
#include "calc/grid_window.h"
#include "win32/dialogs.h"
#include "win32/form_window.h"
#include "win32/grid_box.h"
#include "win32/high_contrast.h"

class TForm4 final : public win32::FormWindow, public calc::GridWindow {
public:
    // Without dialogs the window uses the real boxes and save dialog, and
    // asks the system whether it is in high contrast; tests pass their own.
    explicit TForm4(std::unique_ptr<win32::Dialogs> dialogs = nullptr,
                    std::function<bool()> highContrast = win32::highContrastOn);
    ~TForm4() override;

    const calc::GridHandlers& handlers() const { return handlers_; }
    const win32::GridBox& grid() const { return grid_; }
    const form::heat::Legend& legend() const { return legend_; }
    // Where the legend is painted, in client pixels.
    RECT legendRect() const;

    // calc::GridWindow
    std::string text(std::string_view field) const override { return fieldText(field); }
    std::size_t chosenIndex(std::string_view dropDown) const override;
    void choose(std::string_view dropDown, std::size_t index) override { chooseIn(dropDown, index); }
    bool elementResistanceTicked() const override { return ticked("CBElementresistenz"); }
    rtl::Separator decimalSeparator() const override { return separator(); }
    bool forcedColours() const override { return highContrast_(); }
    void showNotice(std::string_view text) override { notice(text); }
    void showError(std::string_view boxText) override { errorBox(boxText); }
    void showGrid(const calc::Grid& grid, const form::heat::HeatMap& colours) override;
    void enable(std::string_view button, bool enabled) override { enableButton(button, enabled); }
    bool copyToClipboard(std::string_view text) override { return putOnClipboard(text); }
    calc::SaveResult save(std::string_view bytes) override;

private:
    void attachControls() override { grid_.attach(control("SGKreuz")); }
    void FormCreate() override;
    void FormResize() override;
    std::optional<LRESULT> ownMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void clicked(std::string_view button) override { handlers_.press(button); }
    void choiceChanged(std::string_view /*dropDown*/) override { handlers_.choiceChanged(); }
    void enterInField() override { handlers_.enterInField(); }
    void copyKeyIn(std::string_view /*control*/) override { handlers_.copyInTable(); }
    void paintLegend();

    std::function<bool()> highContrast_;
    win32::GridBox grid_;
    form::heat::Legend legend_;
    calc::GridHandlers handlers_{*this};
};

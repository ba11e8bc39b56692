#pragma once
// The Kreuztabelle as a page of its own: what the browser does for the
// window's behaviour (calc/grid_handlers.h), which is the core's. It fills
// the page's viewport and follows its size; when the browser starts or
// stops forcing the system's colours, the grid is shown again for them.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include <emscripten/val.h>

#include "calc/grid_handlers.h"
#include "calc/grid_window.h"
#include "form/grid_window.h"
#include "form/heat_map.h"
#include "rtl/decimal_separator.h"
#include "web/dialogs.h"
#include "web/page_window.h"

class TForm4 final : public calc::GridWindow, public web::PageWindow {
public:
    // Attaches the window to the page's elements (web/markup.h), opens it
    // (the starting choices, the empty grid, Kopieren and Speichern
    // greyed), puts the focus in the first tab stop unless the page's start
    // script has, and answers the presses made while the program loaded.
    // Without dialogs the window uses the page's boxes, titled as the main
    // window's.
    explicit TForm4(std::unique_ptr<web::Dialogs> dialogs = nullptr);

    // calc::GridWindow
    std::string text(std::string_view field) const override;
    std::size_t chosenIndex(std::string_view dropDown) const override;
    void choose(std::string_view dropDown, std::size_t index) override;
    bool elementResistanceTicked() const override;
    rtl::Separator decimalSeparator() const override;
    bool forcedColours() const override;
    void showNotice(std::string_view text) override;
    void showError(std::string_view boxText) override;
    void showGrid(const calc::Grid& grid, const form::heat::HeatMap& colours) override;
    void enable(std::string_view button, bool enabled) override;
    bool copyToClipboard(std::string_view text) override;
    calc::SaveResult save(std::string_view bytes) override;

private:
    void listenToOwnEvents() override;
    void FormResize();
    void placeRegions();
    void drawLegend();

    calc::GridHandlers handlers_;
    rtl::Separator separator_;
    form::grid::Regions regions_{};
    form::heat::Legend legend_;  // the grid's shown, drawn again for a new width
    emscripten::val forced_;     // whether the browser forces its colours, and its changes
};

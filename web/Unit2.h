#pragma once
// The series window "Werteverlauf" as a page of its own: what the browser
// does for the window's behaviour (calc/series_handlers.h), which is the
// core's. It fills the page's viewport and follows its size.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "calc/series.h"
#include "calc/series_handlers.h"
#include "calc/series_window.h"
#include "form/series_window.h"
#include "rtl/decimal_separator.h"
#include "web/dialogs.h"
#include "web/page_window.h"
#include "web/table_view.h"

class TForm2 final : public calc::SeriesWindow, public web::PageWindow {
public:
    // Attaches the window to the page's elements (web/markup.h), opens
    // it (the starting choice, the empty table, Kopieren and Speichern
    // greyed), puts the focus in the first tab stop unless the page's start
    // script has, and answers the presses made while the program loaded.
    // Without dialogs the window uses the page's boxes, titled as the main
    // window's.
    explicit TForm2(std::unique_ptr<web::Dialogs> dialogs = nullptr);

    // calc::SeriesWindow
    std::string text(std::string_view field) const override;
    std::size_t chosenIndex() const override;
    void choose(std::size_t index) override;
    bool elementResistanceTicked() const override;
    rtl::Separator decimalSeparator() const override;
    void showNotice(std::string_view text) override;
    void showError(std::string_view boxText) override;
    void showSeries(const calc::Series& series) override;
    void enable(std::string_view button, bool enabled) override;
    bool copyToClipboard(std::string_view text) override;
    calc::SaveResult save(std::string_view bytes) override;

    // The series shown (none computed yet: its header's field and no rows).
    const calc::Series& series() const { return handlers_.series(); }

private:
    void listenToOwnEvents() override;
    void FormResize();
    void placeRegions();
    // Only the steps that wait for the browser are on the stack while a box
    // is open; the page's build instruments only them for waiting
    // (asyncify_remove.json names the rest), so the rest stays out of line.
    [[gnu::noinline]] void showTable();
    [[gnu::noinline]] void drawChart();

    calc::SeriesHandlers handlers_;
    web::TableView table_;
    rtl::Separator separator_;
    form::series::Regions regions_{};
};

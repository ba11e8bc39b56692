#pragma once
// The series window "Werteverlauf" as a page of its own: one input varied
// over a range, the rows as a table and a chart, which can be copied and
// saved. It fills the page's viewport and follows its size.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/series.h"
#include "form/series_window.h"
#include "web/dialogs.h"
#include "web/keys.h"

class TForm2 final {
public:
    // Attaches the window to the page's elements (web/series_markup.h), runs
    // FormCreate, puts the focus in the first tab stop unless the page's
    // start script has, and answers the presses made while the program
    // loaded. Without dialogs the window uses the page's boxes, titled as
    // the main window's.
    explicit TForm2(std::unique_ptr<web::Dialogs> dialogs = nullptr);

    // The handlers named after their controls.
    void FormCreate();
    void FormResize();
    void BBerechnenClick();  // Berechnen
    void BKopierenClick();  // Kopieren
    void BSpeichernClick();  // Speichern …

    // The series shown (none computed yet: its header's field and no rows).
    const calc::Series& series() const { return series_; }

private:
    // Only the handlers and the steps that show a box are on the stack while
    // one is open; the page's build instruments only them for waiting
    // (asyncify_remove.json names the rest), so the rest stays out of line.
    [[gnu::noinline]] std::optional<std::string> computeSeries();
    void connectHandlers();
    void press(std::string_view button);
    void pressEarly();
    void runReportingFailures(void (TForm2::*handler)());
    void onKeyDown(emscripten::val event);
    calc::SeriesInputs inputs() const;
    [[gnu::noinline]] void showTable();
    void showRowsInView();
    void keepRoomForHiddenRows(const emscripten::val& box) const;
    [[gnu::noinline]] void drawChart();

    std::unique_ptr<web::Dialogs> dialogs_;
    web::WindowKeys keys_;
    std::vector<emscripten::val> early_;  // the presses made while it loaded, first to last
    calc::Series series_;
    rtl::Separator separator_;
    form::series::Regions regions_{};
    std::size_t rowsShown_ = 0;  // the rows laid out, from the first; the rest are hidden until scrolled to
    double rowHeight_ = 0;
};

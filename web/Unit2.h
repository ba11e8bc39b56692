#pragma once
// The series window "Werteverlauf" as a page of its own: one input varied
// over a range, the rows as a table and a chart, which can be copied and
// saved. It fills the page's viewport and follows its size.
#include <optional>
#include <string>
#include <string_view>

#include "calc/series.h"
#include "form/series_window.h"
#include "web/keys.h"

class TForm2 final {
public:
    // Attaches the window to the page's elements (web/series_markup.h), runs
    // FormCreate and puts the focus in the first tab stop.
    TForm2();

    // The handlers named after their controls.
    void FormCreate();
    void FormResize();
    void Button1Click();  // Berechnen
    void Button2Click();  // Kopieren
    void Button3Click();  // Speichern …

    // The series shown (none computed yet: its header's field and no rows).
    const calc::Series& series() const { return series_; }

private:
    // Only the handlers and the steps that show a box are on the stack while
    // one is open; the page's build instruments only them for waiting
    // (asyncify_remove.json names the rest), so the rest stays out of line.
    [[gnu::noinline]] std::optional<std::string> computeSeries();
    void connectHandlers();
    void press(std::string_view button);
    void runReportingFailures(void (TForm2::*handler)());
    void onKeyDown(emscripten::val event);
    calc::SeriesInputs inputs() const;
    [[gnu::noinline]] void showTable();
    [[gnu::noinline]] void drawChart();
    [[gnu::noinline]] const std::u16string& title();

    web::WindowKeys keys_;
    calc::Series series_;
    rtl::Separator separator_;
    form::series::Regions regions_{};
    std::u16string title_;
};

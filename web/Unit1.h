#pragma once
// The program's one window as a panel of the page: its controls, its
// handlers, and the operations the calculations use on it.
#include <memory>
#include <optional>
#include <string_view>

#include <emscripten/val.h>

#include "calc/window.h"
#include "rtl/random.h"
#include "web/dialogs.h"
#include "web/page_window.h"

class TForm1 final : public calc::Window, public web::PageWindow {
public:
    // Attaches the window to the page's elements (web/markup.h), runs
    // FormCreate, puts the focus in the first tab stop unless the page's
    // start script has, and answers the presses made while the program
    // loaded; from then on the page's events reach its handlers. Without
    // dialogs the window uses the page's boxes.
    explicit TForm1(std::unique_ptr<web::Dialogs> dialogs = nullptr);

    // calc::Window
    std::string text(calc::Field field) const override;
    void setText(calc::Field field, std::string_view text) override;
    bool elementResistanceTicked() const override;
    void focus(calc::Field field) override;
    void showNotice(std::string_view text) override;
    rtl::Separator decimalSeparator() const override;

    // The handlers named in the window's layout.
    void FormCreate();
    void Button1Click();
    void Button2Click();
    void Button3Click();

private:
    bool takesPresses() const override { return !ended_; }
    void listenToOwnEvents() override;
    void readDecimalSeparator();
    void showEnded();

    emscripten::val field(calc::Field field) const;

    std::unique_ptr<rtl::RandomSource> random_;
    mutable std::optional<rtl::Separator> separator_;
    bool ended_ = false;
};

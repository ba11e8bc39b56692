#pragma once
// The main window: its controls, its handlers, and the operations
// the calculations use on it.
#include <array>
#include <memory>

#include "qt/window_base.h"
#include "calc/window.h"
#include "rtl/random.h"

class QCheckBox;
class QLineEdit;

class TForm1 final : public qt::WindowBase, public calc::Window {
    Q_OBJECT

public:
    // Without arguments the window uses the real boxes and seeds the random
    // generator from the clock; tests pass their own.
    explicit TForm1(std::unique_ptr<qt::Dialogs> dialogs = nullptr,
                    std::unique_ptr<rtl::RandomSource> random = nullptr);
    ~TForm1() override;

    // calc::Window
    std::string text(calc::Field field) const override;
    void setText(calc::Field field, std::string_view text) override;
    bool elementResistanceTicked() const override;
    void focus(calc::Field field) override;
    void showNotice(std::string_view text) override;
    rtl::Separator decimalSeparator() const override { return separator(); }

    // The handlers named in the window's layout.
    void FormCreate();
    void Button1Click();
    void Button2Click();
    void Button3Click();

private:
    void findFields();

    QLineEdit& edit(calc::Field field) const;

    std::unique_ptr<rtl::RandomSource> random_;
    std::array<QLineEdit*, calc::fieldCount> fields_{};
    QCheckBox* CBElementresistenz_ = nullptr;
};

#pragma once
// A window held in memory: the calculations run on it as on the main window,
// for computing many presses without a toolkit. Its notices are kept, the
// focus is ignored.
#include <array>
#include <string>
#include <vector>

#include "calc/window.h"

namespace calc {

class MemoryWindow final : public Window {
public:
    explicit MemoryWindow(rtl::Separator separator, bool ticked = false) : separator_(separator), ticked_(ticked) {}

    std::string text(Field field) const override { return texts_[index(field)]; }
    void setText(Field field, std::string_view text) override { texts_[index(field)].assign(text); }
    bool elementResistanceTicked() const override { return ticked_; }
    void focus(Field) override {}
    void showNotice(std::string_view text) override { notices_.emplace_back(text); }
    rtl::Separator decimalSeparator() const override { return separator_; }

    // The text without a copy.
    const std::string& shown(Field field) const { return texts_[index(field)]; }
    // The notices shown since the last call, oldest first; taking them clears them.
    std::vector<std::string> takeNotices();

private:
    static std::size_t index(Field field) { return static_cast<std::size_t>(field); }

    std::array<std::string, fieldCount> texts_;
    std::vector<std::string> notices_;
    rtl::Separator separator_;
    bool ticked_;
};

}  // namespace calc

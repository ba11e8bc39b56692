#pragma once
// The notice and the application error box as modal dialogs of the page,
// titled with the application title.
#include <string>
#include <string_view>

#include "web/app_title.h"
#include "web/dialogs.h"

namespace web {

// Each box shows its text literally, shortened by the shared rule, with one
// "OK" button that has the focus; it returns when the user has closed it with
// the button, Enter or Esc. The error box carries the stop icon; the notice
// none.
class MessageBoxes final : public Dialogs {
public:
    explicit MessageBoxes(TitledBy titledBy = TitledBy::ownPage) : titledBy_(titledBy) {}

    void showNotice(std::u16string_view text) override;
    void showError(std::u16string_view boxText) override;

private:
    const std::u16string& title();

    TitledBy titledBy_;
    std::u16string title_;
};

}  // namespace web

#pragma once
// The window's modal boxes, replaceable so the window can be tested without them.
#include <string_view>

namespace web {

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A notice: no icon, one "OK" button; returns when it has been closed.
    virtual void showNotice(std::u16string_view text) = 0;
    // The application error box for a failure that ended an event handler,
    // with the text the shared rule gives it (form::failureBoxText).
    virtual void showError(std::u16string_view boxText) = 0;
};

}  // namespace web

#pragma once
// The notice and the application error box as modal dialogs of the page.
#include <string_view>

namespace web {

enum class BoxKind { Notice, Error };

// Shows a modal box titled `title` with `text` (shown literally, shortened by
// the shared rule) and one "OK" button that has the focus; returns when the
// user has closed it with the button, Enter or Esc. The error box carries the
// stop icon; the notice none.
void showMessageBox(BoxKind kind, std::u16string_view title, std::u16string_view text);

}  // namespace web

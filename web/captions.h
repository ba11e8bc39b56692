#pragma once
// The captions the program sets on the page's labels, which the page's
// markup (web/markup.h) holds from the start.
#include <string_view>

#include "form/window.h"

namespace web {

// Sets the caption of a label of the window, kept literally in its lines,
// and names the field it labels after it, as screen readers speak it.
void setCaption(const form::Window& window, std::string_view label, std::string_view caption);

}  // namespace web

#pragma once
// The captions the program sets on the page's labels, which the page's
// markup (web/markup.h) holds from the start.
#include <string_view>

namespace web {

// Sets a label's caption, kept literally in its lines, and names the field it
// labels after it, as screen readers speak it.
void setCaption(std::string_view label, std::string_view caption);

}  // namespace web

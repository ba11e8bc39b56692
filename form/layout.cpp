/*
 * Turns a failed lookup by control name into an exception quoting that name.
 */
#include "form/layout.h"

#include <stdexcept>
#include <string>

namespace form {

void noSuchControl(std::string_view name) {
    throw std::out_of_range("the window has no control named '" + std::string(name) + "'");
}

}  // namespace form

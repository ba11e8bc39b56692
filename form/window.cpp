/*
 * Failure exits for the constexpr lookups: not being constexpr themselves, they stop constant
 * evaluation, and at run time they throw.
 */
#include "form/window.h"

#include <stdexcept>
#include <string>

namespace form {

void noSuchControl(std::string_view name) {
    throw std::out_of_range("the window has no control named '" + std::string(name) + "'");
}

void badTabOrder(const Control& c) {
    throw std::out_of_range("the tab order of '" + std::string(c.name) + "' leaves a gap or is taken twice");
}

}  // namespace form

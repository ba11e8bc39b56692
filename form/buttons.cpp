#include "form/buttons.h"

#include <exception>

#include "form/text_rules.h"
#include "rtl/failure.h"

namespace form {

std::optional<std::string> failureBoxText(const std::function<void()>& handler) {
    try {
        handler();
        return std::nullopt;
    } catch (const rtl::Failure& failure) {
        return errorBoxText(failure.text());  // the whole text, a NUL character in it too
    } catch (const std::exception& failure) {
        return errorBoxText(failure.what());
    }
}

}  // namespace form

#pragma once
// The one exception type: a failure that ends an event handler, carrying the
// German text the application error box shows.
#include <stdexcept>
#include <string>

namespace rtl {

class Failure : public std::runtime_error {
public:
    explicit Failure(const std::string& germanText) : std::runtime_error(germanText), text_(germanText) {}
    // The whole text, also when what the user typed holds a NUL character.
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// The run-time library's failure texts (UTF-8).
namespace texts {
inline constexpr const char* invalidFloat = "'%s' ist kein gültiger Gleitkommawert";
inline constexpr const char* overflow = "Gleitkommaüberlauf";
inline constexpr const char* divisionByZero = "Gleitkommadivision durch Null";
inline constexpr const char* invalidOperation = "Ungültige Gleitkommaoperation";
}  // namespace texts

}  // namespace rtl

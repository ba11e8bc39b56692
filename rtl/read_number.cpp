#include "rtl/read_number.h"

#include <string>

#include "rtl/failure.h"
#include "rtl/read_decimal.h"
#include "rtl/read_syntax.h"

namespace rtl {
namespace {

// The separator as it appears in UTF-8 text. An ASCII separator is its own
// byte, which spares building a string on every read.
class SeparatorText {
public:
    explicit SeparatorText(Separator separator) : ascii_(static_cast<char>(separator)) {
        if (separator >= 0x80) encoded_ = utf8(separator);
    }

    std::string_view view() const { return encoded_.empty() ? std::string_view(&ascii_, 1) : encoded_; }

private:
    char ascii_;
    std::string encoded_;
};

// "'<text>' ist kein gültiger Gleitkommawert" with the text inserted verbatim.
Failure notANumber(std::string_view text) {
    const std::string_view pattern = texts::invalidFloat;
    const std::size_t slot = pattern.find("%s");
    std::string message(pattern.substr(0, slot));
    message.append(text).append(pattern.substr(slot + 2));
    return Failure(message);
}

}  // namespace

double readNumber(std::string_view text, Separator separator) {
    const auto decimal = scanDecimal(text, SeparatorText(separator).view());
    if (!decimal) throw notANumber(text);
    const Conversion conversion = toDouble(*decimal);
    switch (conversion.range) {
    case Range::fitsDouble: return conversion.value;
    case Range::beyondDouble: throw Failure(texts::overflow);
    case Range::beyondExtended: break;
    }
    throw notANumber(text);
}

}  // namespace rtl

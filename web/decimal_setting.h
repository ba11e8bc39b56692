#pragma once
// The decimal separator of the browser's first preferred language.
#include "rtl/decimal_separator.h"

namespace web {

rtl::Separator browserDecimalSeparator();

}  // namespace web

#include "rtl/show_number.h"
// placeholder
namespace rtl { std::string showNumber(Extended, int, Separator) { return {}; }
Extended roundToSignificant(Extended v, int) { return v; } }

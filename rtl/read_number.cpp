#include "rtl/read_number.h"
// placeholder
namespace rtl { double readNumber(std::string_view, Separator) { return 0; } }

# Which extended type the core computes with. Where long double is the x87's
# 80-bit format (x86 with g++ and MinGW-w64) the hardware is the default;
# SOFT_EXTENDED=ON builds the software type instead, and wherever long double
# is something else (quadruple on 64-bit ARM and in WebAssembly, or double) it
# is the only choice. add_rtl_library (rtl/sources.cmake) builds the library
# with it.
include(CheckCXXSourceCompiles)
check_cxx_source_compiles([[
#include <limits>
static_assert(std::numeric_limits<long double>::digits == 64 &&
              std::numeric_limits<long double>::max_exponent == 16384);
int main() {}
]] LONG_DOUBLE_IS_X87)

if(LONG_DOUBLE_IS_X87)
  option(SOFT_EXTENDED "Extended arithmetic in software instead of the x87" OFF)
else()
  set(SOFT_EXTENDED ON CACHE BOOL "Extended arithmetic in software: long double is not the x87 format here" FORCE)
endif()
if(SOFT_EXTENDED)
  message(STATUS "Extended arithmetic in software")
else()
  message(STATUS "Extended arithmetic on the x87")
endif()

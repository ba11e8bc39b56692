# The run-time library's sources and the switch that chooses its extended type,
# in one place for every build of them: the program's (rtl/CMakeLists.txt), the
# fuzzer's (fuzz/CMakeLists.txt) and the benchmarks' copy with the software
# type (bench/CMakeLists.txt).
#
#   add_rtl_library(NAME SOFT_EXTENDED <bool>)
#
# A static library of them that computes with the software extended type when
# the value is true, with the x87's long double otherwise. The choice is public:
# everything that includes rtl/extended.h through the library agrees on the
# type. Needs the fast_float_headers target (cmake/fast-float.cmake).
function(add_rtl_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" SOFT_EXTENDED "")
  set(sources
    big_natural.cpp
    decimal_separator.cpp
    extended.cpp
    nearest_extended.cpp
    random.cpp
    read_number.cpp
    read_decimal.cpp
    read_syntax.cpp
    show_digits.cpp
    show_number.cpp
    soft_extended_add.cpp
    soft_extended_compare.cpp
    soft_extended_convert.cpp
    soft_extended_mul_div.cpp
    soft_extended_round.cpp
  )
  list(TRANSFORM sources PREPEND ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/)
  add_library(${name} STATIC ${sources})
  cmake_path(GET CMAKE_CURRENT_FUNCTION_LIST_DIR PARENT_PATH root)
  target_include_directories(${name} PUBLIC ${root})
  target_link_libraries(${name} PRIVATE fast_float_headers)
  target_compile_definitions(${name} PUBLIC RTL_SOFT_EXTENDED=$<BOOL:${arg_SOFT_EXTENDED}>)
endfunction()

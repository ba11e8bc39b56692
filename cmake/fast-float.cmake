# fast_float (header-only, Debian's libfast-float-dev) reads a double's digits
# correctly rounded on every platform, also where the standard library has no
# floating-point from_chars. Its headers are copied into the build folder, so
# that a cross compiler sees them without the build machine's other headers.
find_path(FAST_FLOAT_INCLUDE_DIR fast_float/fast_float.h NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(fast_float_copy ${CMAKE_BINARY_DIR}/fast_float_include)
file(COPY ${FAST_FLOAT_INCLUDE_DIR}/fast_float DESTINATION ${fast_float_copy})
add_library(fast_float_headers INTERFACE)
target_include_directories(fast_float_headers SYSTEM INTERFACE ${fast_float_copy})

# The browser's build (emcmake cmake -S . -B build-web): the core and the page,
# no desktop toolkit. Failures travel as C++ exceptions, so every part is built
# with exception support.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# Memory grows as a program needs it: a test's big numbers, a pasted megabyte.
add_link_options(-sALLOW_MEMORY_GROWTH)

# Debian's emscripten finds its JavaScript helpers only through NODE_PATH when
# node comes from another package: every link step gets it.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# Header-only libraries of the build machine (fast_float) are found in /usr
# too, which emscripten's own search leaves out.
list(APPEND CMAKE_SYSTEM_PREFIX_PATH /usr)

# The build's own programs (the tests, the page's generators) run under Node.
find_program(NODE node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${NODE})

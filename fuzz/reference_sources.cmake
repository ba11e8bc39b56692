# The exact reference's sources: its own big integers, no library conversions.
# Both the fuzzer's build and the Windows build's stream compile it.
set(reference_sources
  big_int.cpp
  nearest_binary.cpp
  reference_syntax.cpp
  reference_read.cpp
  extended_bits.cpp
  eighteen_digits.cpp
  reference_show.cpp
)
list(TRANSFORM reference_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)

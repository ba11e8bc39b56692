// A broken software extended type, to show that soft_extended_test finds a
// fault: linked into a copy of that test ahead of the core's library, this
// translation unit stands in for rtl/soft_extended_round.cpp. It compiles that
// file with its one rounding step renamed, and puts before it a step that
// rounds a tie up in magnitude (away from zero) instead of to even. Every other
// symbol of that file is defined here too, so the library's copy of it is never
// linked in.
#define roundAndPack roundAndPackToEven
#include "rtl/soft_extended_round.cpp"
#undef roundAndPack

namespace rtl::soft {

SoftExtended roundAndPack(bool negative, int exponent, Wide significand) {
    // The bits below a normal result's 64: exactly half of its lowest bit is a
    // tie, which one sticky bit more pushes above half.
    const int dropped = bitWidth(significand) - 64;
    if (dropped >= 2 && (significand & ((Wide{1} << dropped) - 1)) == Wide{1} << (dropped - 1)) significand |= 1;
    return roundAndPackToEven(negative, exponent, significand);
}

}  // namespace rtl::soft

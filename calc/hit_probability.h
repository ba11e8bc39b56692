#pragma once
// The absolute probability that an attack hits ("Trefferw&ahrscheinlichkeit").
#include "calc/window.h"

namespace calc {

inline constexpr const char* agilityNotice = "Die Agilität des Verteidigers ist zu hoch!";

// Runs the hit-probability calculation on the window's fields. Failures leave
// as rtl::Failure.
void runHitProbability(Window& window);

}  // namespace calc

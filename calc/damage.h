#pragma once
// The damage of one normal attack ("&Schadensberechnung").
#include "calc/window.h"
#include "rtl/random.h"

namespace calc {

inline constexpr const char* noDamageNotice =
    "Die Verteidigung des Verteidigers ist zu hoch, die Attacke richtet keinen Schaden an!";

// Runs the damage calculation on the window's fields, drawing the variance
// from `random`. Failures leave as rtl::Failure.
void runDamageCalculation(Window& window, rtl::RandomSource& random);

}  // namespace calc

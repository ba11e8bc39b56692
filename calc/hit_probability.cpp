/*
 * Computes the hit chance from four fields after applying their upper limits, and shows it with
 * two decimals or as unbeatable.
 */
#include "calc/hit_probability.h"

#include <array>

#include "calc/inputs.h"
#include "rtl/extended.h"

namespace calc {

void runHitProbability(Window& window) {
    using rtl::Extended;
    double Hitrate, EVA, Agi, Dex;
    const std::array<Input, 4> inputs = {{
        {Field::EHitrate, &Hitrate, 100},
        {Field::EEVA, &EVA, 100},
        {Field::EAgi, &Agi, 999},
        {Field::EDex, &Dex, 999},
    }};

    // Emptied before reading, so a failed read leaves no old result standing.
    window.setText(Field::ETrefferwahrscheinlichkeit, "");
    readInputs(window, inputs);
    applyLimits(window, inputs);

    // (100 - (8 * Agi / Dex + EVA)) * Hitrate / 100, step by step in extended.
    const Extended evasion = rtl::divide(Extended{8} * Agi, Dex) + EVA;
    // Agi 50, Dex 100, EVA 10 and Hitrate 90 give an evasion of 14 and 77.4 here.
    const double Trefferwahrscheinlichkeit = rtl::store((100 - evasion) * Hitrate / 100);

    showIn(window, Field::ETrefferwahrscheinlichkeit, Trefferwahrscheinlichkeit, 2);
    if (Trefferwahrscheinlichkeit < 0) {
        window.setText(Field::ETrefferwahrscheinlichkeit, invincible);
        window.showNotice(agilityNotice);
    }
    window.focus(Field::EDex);
}

}  // namespace calc

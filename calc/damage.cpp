#include "calc/damage.h"

#include <array>
#include <cstdint>

#include "calc/inputs.h"
#include "rtl/extended.h"
#include "rtl/show_number.h"

namespace calc {
namespace {

using rtl::Extended;

constexpr std::array resultFields = {
    Field::ESchlaege, Field::ESchaden, Field::EKritisch, Field::ESchadenEle,
    Field::ESchadenStreuung, Field::EHSchaden, Field::ENSchaden,
};

// The varied damage lies from -20 to +19 percent around the pure damage.
constexpr std::int32_t varianceValues = 40;
constexpr std::int32_t varianceOffset = 20;

// Significant digits a result field can show.
constexpr int shownDigits = 10;

void clearResults(Window& window) {
    for (Field field : resultFields) window.setText(field, "");
}

void showNoDamage(Window& window) {
    for (Field field : {Field::ESchaden, Field::EKritisch, Field::ESchadenEle, Field::ESchadenStreuung}) {
        window.setText(field, "0");
    }
    window.setText(Field::ESchlaege, invincible);
    window.showNotice(noDamageNotice);
}

// Hits needed: the smallest whole number of hits not below HP / Schaden, once the
// quotient is taken to the digits a field can show.
void showHits(Window& window, double HP, double Schaden) {
    const double Schlaege = rtl::store(rtl::divide(HP, Schaden));
    const Extended hits = rtl::ceil(rtl::roundToSignificant(Schlaege, shownDigits));
    showIn(window, Field::ESchlaege, hits, 0);
}

}  // namespace

void runDamageCalculation(Window& window, rtl::RandomSource& random) {
    double ATK, Waffe, DEF, HP, Element;
    const std::array<Input, 5> inputs = {{
        {Field::EATK, &ATK, 999},
        {Field::EWaffe, &Waffe, 100},
        {Field::EDEF, &DEF, 999},
        {Field::EHP, &HP, 999999},
        {Field::EElement, &Element, 200, -100},
    }};

    clearResults(window);
    readInputs(window, inputs);
    applyLimits(window, inputs);

    const std::int32_t Zufall = random.draw(varianceValues) - varianceOffset;
    if (window.elementResistanceTicked()) Element = rtl::store(Extended{Element} / 2);

    const Extended R = (Extended{Waffe} + ATK) * 4 - Extended{DEF} * 2;
    const double Schaden = rtl::store(R > 0 ? R : 0);

    showIn(window, Field::ESchaden, Schaden, 0);
    showIn(window, Field::EKritisch, Extended{Schaden} * 2, 0);
    showIn(window, Field::ESchadenEle, Extended{Element} / 100 * Schaden, 0);
    showIn(window, Field::EHSchaden, Extended{Schaden} / 100 * 20 + Schaden, 0);
    showIn(window, Field::ENSchaden, Schaden - Extended{Schaden} / 100 * 20, 0);

    const double Streuung = rtl::store(static_cast<Extended>(Zufall) / 100 * Schaden);
    showIn(window, Field::ESchadenStreuung, Extended{Streuung} + Schaden, 0);

    // No damage at all: R == 0 is treated like a negative R once there are hit
    // points to take, instead of dividing by zero.
    if (R < 0 || (R == 0 && HP > 0)) {
        showNoDamage(window);
    } else if (HP > 0) {
        showHits(window, HP, Schaden);
    }
    window.focus(Field::EATK);
}

}  // namespace calc

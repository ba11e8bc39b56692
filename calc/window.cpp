/*
 * Maps a window field to its control name by table lookup.
 */
#include "calc/window.h"

#include <array>

namespace calc {

std::string_view fieldName(Field field) {
    // Same order as Field's enumerators: EDex has value 3 and picks names[3].
    static constexpr std::array<std::string_view, 17> names = {
        "EATK", "EWaffe", "EElement", "EDex", "EHitrate", "EDEF", "EHP", "EAgi", "EEVA",
        "ESchlaege", "ESchaden", "EKritisch", "ESchadenEle", "ESchadenStreuung",
        "EHSchaden", "ENSchaden", "ETrefferwahrscheinlichkeit",
    };
    return names[static_cast<std::size_t>(field)];
}

}  // namespace calc

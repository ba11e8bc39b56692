/*
 * Empties the start script's keep through its take() and hands the presses over as a vector, none
 * without a pageStart object.
 */
#include "web/page_start.h"

namespace web {

using emscripten::val;

std::vector<val> takeEarlyPresses() {
    const val start = val::global("pageStart");
    if (start.isUndefined()) return {};
    const val taken = start.call<val>("take");
    std::vector<val> presses;
    for (int i = 0, count = taken["length"].as<int>(); i < count; ++i) presses.push_back(taken[i]);
    return presses;
}

}  // namespace web

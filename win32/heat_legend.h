#pragma once
// The Kreuztabelle's legend painted with GDI in the device context's font:
// the scale's bar with its bands and ticks, then each special colour's
// swatch with its name; under forced colours only what the legend still
// holds.
#include <windows.h>

#include "form/heat_map.h"

namespace win32 {

void paintLegend(HDC dc, const RECT& area, const form::heat::Legend& legend);

}  // namespace win32

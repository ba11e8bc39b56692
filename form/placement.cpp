#include "form/placement.h"

#include <algorithm>

namespace form {
namespace {

// Along one axis: no further than the work area's far end allows, and never
// before its near end, which wins when the frame is the longer.
int placeAlong(int start, int length, int areaStart, int areaLength) {
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

}  // namespace

Point placeInside(Rect designed, Rect workArea) {
    return {placeAlong(designed.left, designed.width, workArea.left, workArea.width),
            placeAlong(designed.top, designed.height, workArea.top, workArea.height)};
}

}  // namespace form

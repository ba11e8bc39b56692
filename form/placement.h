#pragma once
// Where a window with a designed place on the screen (the main window) opens:
// at that place where it fits there, otherwise moved just far enough to lie
// inside the screen's work area (the screen without taskbars and panels). Rectangles are in the toolkit's
// screen units and hold the window's outer frame, title bar and borders.
namespace form {

struct Point {
    int x, y;
    bool operator==(const Point&) const = default;
};

struct Rect {
    int left, top, width, height;
};

// The outer top left for a window whose frame at its designed place is
// `designed`, on a screen whose work area is `workArea`. Per axis: where the
// frame is larger than the work area, its top left goes to the work area's,
// so that the title bar and the first fields stay reachable.
Point placeInside(Rect designed, Rect workArea);

}  // namespace form

/*
 * Writes positions and sizes as inline styles: fixed rectangles for single controls, and for the
 * frame a scale with the sizes and margins that go with it.
 */
#include "web/resizable_window.h"

#include <algorithm>
#include <string>

#include "web/dom.h"

namespace web {
namespace {

std::string pixels(double value) { return std::to_string(value) + "px"; }

}  // namespace

void place(val element, const form::Rect& r) {
    val style = element["style"];
    style.set("left", std::to_string(r.left) + "px");
    style.set("top", std::to_string(r.top) + "px");
    style.set("width", std::to_string(r.width) + "px");
    style.set("height", std::to_string(r.height) + "px");
}

// The layout viewport's size, which a phone's browser keeps at the screen's
// width (the window's inner size grows with what overflows it).
void fitWindow(val frame, const form::Window& window) {
    const val root = document()["documentElement"];
    const double width = root["clientWidth"].as<double>();
    const double scale = std::min(1.0, width / window.properties.minimumWidth);
    val style = frame["style"];
    const bool scaled = scale < 1;
    style.set("transform", scaled ? "scale(" + std::to_string(scale) + ")" : std::string());
    // Empty values remove what a narrower viewport had set, so the stylesheet's sizes apply again.
    if (!scaled) {
        for (const char* side : {"width", "height", "marginRight", "marginBottom"}) style.set(side, std::string());
        return;
    }
    const val below = frame["nextElementSibling"];
    const double room = root["clientHeight"].as<double>() - (below.isNull() ? 0 : below["offsetHeight"].as<double>());
    const double bar = frame["firstElementChild"]["offsetHeight"].as<double>();
    // Room is in page pixels and is divided by the scale; the bar's offsetHeight ignores the
    // transform and is added as it is.
    const double height = std::max(room / scale, bar + window.properties.minimumHeight);
    style.set("width", pixels(width / scale));
    style.set("height", pixels(height));
    // A transform leaves the space taken in the flow unchanged, so negative margins take off the
    // difference. With a minimum of 800 and a viewport of 400, the scale is 0.5, the width 800 and
    // this margin -400.
    style.set("marginRight", pixels(width - width / scale));
    style.set("marginBottom", pixels(height * scale - height));
}

}  // namespace web

#pragma once
// The browser's events in C++: listeners that are C++ functions, and promises
// that C++ code can wait for (the page is built with Asyncify, so waiting
// returns to the browser until the promise settles).
#include <functional>

#include <emscripten/val.h>

namespace web {

using emscripten::val;

using Listener = std::function<void(val event)>;

// Calls `listener` for every event of `type` on `target`; in the capture
// phase when `capture` is set, so that the window sees keys before the
// browser's defaults and the focused control.
void listen(val target, const char* type, Listener listener, bool capture = false);

// A JavaScript function that calls `listener` with its first argument.
val jsFunction(Listener listener);

// Calls `task` once, after what runs now and the browser's pending work.
void afterStart(std::function<void()> task);

// Waits until `target` fires `type` once.
void waitFor(val target, const char* type);

}  // namespace web

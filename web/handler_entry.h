#pragma once
// Event handlers that may wait: each runs as its own entry into the program,
// at once, inside the event that pressed it. When it waits for a box to close
// (Asyncify), the browser goes on and the handler resumes after the close.
#include <functional>

namespace web {

// Runs `handler` now, unless another one is still waiting: that one holds the
// window, as a modal box takes the input, and `handler` is dropped. Returns
// whether it ran.
bool runHandler(std::function<void()> handler);

// Whether a handler has begun and not finished (it waits for a box).
bool handlerRunning();

}  // namespace web

#pragma once
// The program's message loop: it waits for the next press of a control and
// runs its handler to completion, notices included. A press that comes while
// a handler runs (a box is open) is dropped, as a modal box takes the input.
#include <functional>
#include <optional>

#include "web/events.h"

namespace web {

class MessageLoop {
public:
    using Task = std::function<void()>;

    // Runs the posted tasks, one at a time, until quit().
    void run();
    void quit();

    // Hands a task to the loop when it is waiting; drops it otherwise.
    void post(Task task);
    bool waiting() const { return waiting_.has_value(); }

private:
    std::optional<Deferred> waiting_;
    Task next_;
    bool running_ = true;
};

}  // namespace web

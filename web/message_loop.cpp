/*
 * Sleeps on a promise between tasks; post() and quit() each empty waiting_ as they resolve it, so
 * one wait is never resolved twice.
 */
#include "web/message_loop.h"

#include <utility>

namespace web {

void MessageLoop::run() {
    while (running_) {
        waiting_ = deferred();
        const val woken = waiting_->promise;
        woken.await();
        // Empty when quit() alone woke the loop.
        Task task = std::exchange(next_, nullptr);
        if (task) task();
    }
}

void MessageLoop::quit() {
    running_ = false;
    if (waiting_) std::exchange(waiting_, std::nullopt)->resolve();
}

void MessageLoop::post(Task task) {
    if (!waiting_) return;
    next_ = std::move(task);
    std::exchange(waiting_, std::nullopt)->resolve();
}

}  // namespace web

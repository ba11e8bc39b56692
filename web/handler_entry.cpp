#include "web/handler_entry.h"

#include <utility>

#include <emscripten/emscripten.h>
#include <emscripten/val.h>

namespace web {
namespace {

std::function<void()>& nextHandler() {
    static std::function<void()> handler;
    return handler;
}

bool& running() {
    static bool flag = false;
    return flag;
}

}  // namespace

bool handlerRunning() { return running(); }

bool runHandler(std::function<void()> handler) {
    if (running()) return false;
    nextHandler() = std::move(handler);
    emscripten::val::module_property("_runNextHandler")();
    return true;
}

}  // namespace web

// The entry that a waiting handler is resumed through: Asyncify rewinds the
// program from the exported function at the bottom of the waiting stack.
extern "C" EMSCRIPTEN_KEEPALIVE void runNextHandler() {
    web::running() = true;
    const std::function<void()> handler = std::exchange(web::nextHandler(), nullptr);
    handler();
    web::running() = false;
}

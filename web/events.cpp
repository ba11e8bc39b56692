#include "web/events.h"

#include <vector>

#include <emscripten/bind.h>

namespace web {
namespace {

std::vector<Listener>& listeners() {
    static std::vector<Listener> all;
    return all;
}

void callListener(std::size_t index, val event) { listeners().at(index)(event); }

// A JavaScript function that calls `listener`.
val callable(Listener listener) {
    listeners().push_back(std::move(listener));
    return val::module_property("callListener").call<val>("bind", val::null(), listeners().size() - 1);
}

// The promise's executor runs at once, inside the Promise constructor: it
// leaves the resolve function here for deferred() to take.
val& resolverSlot() {
    static val slot = val::undefined();
    return slot;
}

void keepResolver(val resolve, val) { resolverSlot() = resolve; }

// A promise and the function that fulfils it.
struct Deferred {
    val promise;
    val resolve;
};

Deferred deferred() {
    val promise = val::global("Promise").new_(val::module_property("keepResolver"));
    Deferred result{promise, resolverSlot()};
    resolverSlot() = val::undefined();
    return result;
}

}  // namespace

val jsFunction(Listener listener) { return callable(std::move(listener)); }

void listen(val target, const char* type, Listener listener, bool capture) {
    target.call<void>("addEventListener", std::string(type), callable(std::move(listener)), capture);
}

void afterStart(std::function<void()> task) {
    // The timer passes its third argument on, in place of an event.
    val::global("setTimeout")(callable([task = std::move(task)](val) { task(); }), 0, val::null());
}

void waitFor(val target, const char* type) {
    const Deferred fired = deferred();
    val once = val::object();
    once.set("once", true);
    target.call<void>("addEventListener", std::string(type), fired.resolve, once);
    fired.promise.await();
}

}  // namespace web

EMSCRIPTEN_BINDINGS(events) {
    emscripten::function("callListener", &web::callListener);
    emscripten::function("keepResolver", &web::keepResolver);
}

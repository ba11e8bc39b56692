#include "web/offline.h"

#include <string>

#include <emscripten/val.h>

#include "web/events.h"

namespace web {
namespace {

using emscripten::val;

// Built beside the page (web/CMakeLists.txt).
constexpr const char* serviceWorker = "sw.js";

void registerWorker(val workers) { workers.call<val>("register", std::string(serviceWorker)); }

}  // namespace

// The worker's install fetches every file of the site; it waits for the page's
// own loading to end, so that it does not compete with it.
void workOffline() {
    const val workers = val::global("navigator")["serviceWorker"];
    if (workers.isUndefined()) return;
    if (val::global("document")["readyState"].as<std::string>() == "complete") {
        registerWorker(workers);
    } else {
        listen(val::global(), "load", [workers](val) { registerWorker(workers); });
    }
}

}  // namespace web

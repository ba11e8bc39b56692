#include "web/offline.h"

#include <string>

#include <emscripten/val.h>

namespace web {

// Built beside the page (web/CMakeLists.txt).
constexpr const char* serviceWorker = "sw.js";

void workOffline() {
    const emscripten::val workers = emscripten::val::global("navigator")["serviceWorker"];
    if (workers.isUndefined()) return;
    workers.call<emscripten::val>("register", std::string(serviceWorker));
}

}  // namespace web
